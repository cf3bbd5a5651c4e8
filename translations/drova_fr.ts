<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
  <context>
    <name>LanguageMenu</name>
    <message>
      <source>&amp;Language</source>
      <translation>&amp;Langue</translation>
    </message>
    <message>
      <source>&amp;System Language</source>
      <translation>&amp;Langue du système</translation>
    </message>
    <message>
      <source>The language changes at the next start</source>
      <translation>La langue change au prochain démarrage</translation>
    </message>
  </context>
  <context>
    <name>RecentFilesMenu</name>
    <message>
      <source>&amp;Recent Files</source>
      <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
      <source>(none)</source>
      <translation>(aucun)</translation>
    </message>
  </context>
  <context>
    <name>RunCommand</name>
    <message>
      <source>File Error</source>
      <translation>Erreur de fichier</translation>
    </message>
    <message>
      <source>Not enough memory</source>
      <translation>Mémoire insuffisante</translation>
    </message>
    <message>
      <source>An unexpected error occurred.</source>
      <translation>Une erreur inattendue s'est produite.</translation>
    </message>
  </context>
  <context>
    <name>drova::AboutDialog</name>
    <message>
      <source>About...</source>
      <translation>À propos...</translation>
    </message>
    <message>
      <source>Unofficial</source>
      <translation>Non officiel</translation>
    </message>
    <message>
      <source>Made by the Kalp Software team, for everyone who reads texts with the Drova reader on the TI-92.

Thanks to the makers of the Drova reader, and to all who sent us ideas and bug reports.

This program is free software under the GNU General Public License, version 2 or (at your option) any later version (the LICENSE file). It comes with no warranty.

It is built on: Qt 6 (LGPL-3.0); libticalcs2, libticables2, libtifiles2 and libticonv, the link and file libraries of the TiLP project (GPL-2.0-or-later); Hunspell (MPL-1.1, GPL-2.0 or LGPL-2.1); stb_image_write (public domain or MIT); for books, libzip (BSD-3-Clause), libxml2 (MIT), md4c (MIT) and ICU (Unicode licence); GNU FreeFont (GPL-3.0-or-later, with the font exception) and DejaVu fonts (free licence) for the editor.

</source>
      <translation>Fait par l'équipe de Kalp Software, pour tous ceux qui lisent des textes avec le lecteur Drova sur la TI-92.

Merci aux auteurs du lecteur Drova, et à tous ceux qui nous ont envoyé des idées et des rapports d'erreurs.

Ce programme est un logiciel libre sous la licence publique générale GNU, version 2 ou (à votre choix) toute version ultérieure (le fichier LICENSE). Il est fourni sans aucune garantie.

Il est construit sur : Qt 6 (LGPL-3.0) ; libticalcs2, libticables2, libtifiles2 et libticonv, les bibliothèques de liaison et de fichiers du projet TiLP (GPL-2.0 ou ultérieure) ; Hunspell (MPL-1.1, GPL-2.0 ou LGPL-2.1) ; stb_image_write (domaine public ou MIT) ; pour les livres, libzip (BSD-3-Clause), libxml2 (MIT), md4c (MIT) et ICU (licence Unicode) ; GNU FreeFont (GPL-3.0 ou ultérieure, avec l'exception des polices) et les polices DejaVu (licence libre) pour l'éditeur.

</translation>
    </message>
  </context>
  <context>
    <name>drova::BookCommands</name>
    <message>
      <source>Book</source>
      <translation>Livre</translation>
    </message>
    <message>
      <source>Import Book</source>
      <translation>Importer un livre</translation>
    </message>
    <message numerus="yes">
      <source>Imported %1: %n chapter(s), %2 lines</source>
      <translation>
        <numerusform>%1 importé : %n chapitre, %2 lignes</numerusform>
        <numerusform>%1 importé : %n chapitres, %2 lignes</numerusform>
      </translation>
    </message>
    <message>
      <source>Character</source>
      <translation>Caractère</translation>
    </message>
    <message>
      <source>Written as</source>
      <translation>Écrit</translation>
    </message>
    <message>
      <source>Times</source>
      <translation>Fois</translation>
    </message>
    <message>
      <source>The book</source>
      <translation>Le livre</translation>
    </message>
    <message>
      <source>Read as %1</source>
      <translation>Lu comme %1</translation>
    </message>
    <message numerus="yes">
      <source>%n chapter(s), %1 lines</source>
      <translation>
        <numerusform>%n chapitre, %1 lignes</numerusform>
        <numerusform>%n chapitres, %1 lignes</numerusform>
      </translation>
    </message>
    <message>
      <source>"#" or "&amp;" followed by a space so that the calculator shows it: %1</source>
      <translation>« # » ou « &amp; » suivis d'une espace pour que la calculatrice les affiche : %1</translation>
    </message>
    <message>
      <source>Written with a character that reads the same</source>
      <translation>Écrits avec un caractère qui se lit de même</translation>
    </message>
    <message>
      <source>Spelled in the calculator's letters</source>
      <translation>Épelés avec les lettres de la calculatrice</translation>
    </message>
    <message>
      <source>Left out: the calculator has nothing like them</source>
      <translation>Omis : la calculatrice n'a rien de semblable</translation>
    </message>
    <message>
      <source>%1 (%2)</source>
      <translation>%1 (%2)</translation>
    </message>
    <message>
      <source>(nothing)</source>
      <translation>(rien)</translation>
    </message>
    <message>
      <source>Reading "%1"...</source>
      <translation>Lecture de « %1 »...</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>Import of %1 cancelled</source>
      <translation>Import de %1 annulé</translation>
    </message>
    <message>
      <source>%1 (%2x%3)</source>
      <translation>%1 (%2x%3)</translation>
    </message>
    <message numerus="yes">
      <source>%n picture(s), saved beside the text: %1</source>
      <translation>
        <numerusform>%n image, enregistrée à côté du texte : %1</numerusform>
        <numerusform>%n images, enregistrées à côté du texte : %1</numerusform>
      </translation>
    </message>
    <message>
      <source>Picture left out: %1</source>
      <translation>Image omise : %1</translation>
    </message>
  </context>
  <context>
    <name>drova::BookModule</name>
    <message>
      <source>The book module %1, which reads books,</source>
      <translation>Le module des livres %1, qui lit les livres,</translation>
    </message>
  </context>
  <context>
    <name>drova::CableDialog</name>
    <message>
      <source>Cable Settings</source>
      <translation>Réglages du câble</translation>
    </message>
    <message>
      <source>&amp;Search</source>
      <translation>&amp;Chercher</translation>
    </message>
    <message>
      <source>Look for a cable plugged in (USB and serial ports)</source>
      <translation>Chercher un câble branché (ports USB et série)</translation>
    </message>
    <message>
      <source>&amp;Cable:</source>
      <translation>Câ&amp;ble :</translation>
    </message>
    <message>
      <source>&amp;Port:</source>
      <translation>&amp;Port :</translation>
    </message>
    <message>
      <source>Searching...</source>
      <translation>Recherche...</translation>
    </message>
    <message>
      <source>No cable was found. Check that it is plugged in; a serial cable may need the calculator at its other end.</source>
      <translation>Aucun câble n'a été trouvé. Vérifiez qu'il est branché ; un câble série peut demander la calculatrice à son autre bout.</translation>
    </message>
    <message>
      <source>Found: %1 on port %2.</source>
      <translation>Trouvé : %1 sur le port %2.</translation>
    </message>
  </context>
  <context>
    <name>drova::CalcCharPalette</name>
    <message>
      <source>Calculator Characters</source>
      <translation>Caractères de la calculatrice</translation>
    </message>
  </context>
  <context>
    <name>drova::CalcNameField</name>
    <message>
      <source>"%1" is not a calculator character</source>
      <translation>« %1 » n'est pas un caractère de la calculatrice</translation>
    </message>
  </context>
  <context>
    <name>drova::CalculatorPane</name>
    <message>
      <source>Calculator</source>
      <translation>Calculatrice</translation>
    </message>
    <message>
      <source>&amp;Refresh</source>
      <translation>Ac&amp;tualiser</translation>
    </message>
    <message>
      <source>Ask the calculator what it holds</source>
      <translation>Demander à la calculatrice ce qu'elle contient</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>&amp;Ouvrir</translation>
    </message>
    <message>
      <source>Receive the text and edit it, as Import does</source>
      <translation>Recevoir le texte et le modifier, comme le fait Importer</translation>
    </message>
    <message>
      <source>Save &amp;As...</source>
      <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
      <source>Receive the variable and save it: a text as a text file, a picture as a PNG, anything else as its calculator file</source>
      <translation>Recevoir la variable et l'enregistrer : un texte comme fichier texte, une image comme PNG, le reste comme son fichier de calculatrice</translation>
    </message>
    <message>
      <source>Scree&amp;nshot...</source>
      <translation>Capture d'é&amp;cran...</translation>
    </message>
    <message>
      <source>Save the calculator's screen as it shows it now, as a PNG</source>
      <translation>Enregistrer l'écran de la calculatrice tel qu'elle l'affiche, comme PNG</translation>
    </message>
    <message>
      <source>Variable</source>
      <translation>Variable</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Type</translation>
    </message>
    <message>
      <source>Size</source>
      <translation>Taille</translation>
    </message>
    <message>
      <source>Refresh asks the calculator what it holds.</source>
      <translation>Actualiser demande à la calculatrice ce qu'elle contient.</translation>
    </message>
    <message>
      <source>Files, Cable Settings chooses it.</source>
      <translation>Fichier, Réglages du câble le choisit.</translation>
    </message>
    <message>
      <source>Asking the %1...</source>
      <translation>Interrogation de la %1...</translation>
    </message>
    <message numerus="yes">
      <source>The %1 holds %n variable(s).</source>
      <translation>
        <numerusform>La %1 contient %n variable.</numerusform>
        <numerusform>La %1 contient %n variables.</numerusform>
      </translation>
    </message>
    <message>
      <source>(a name Send asks for)</source>
      <translation>(un nom qu'Envoyer demande)</translation>
    </message>
    <message>
      <source>Send: %1, %L2 bytes, in parts</source>
      <translation>Envoi : %1, %L2 octets, en parties</translation>
    </message>
    <message>
      <source>Send: %1, %L2 bytes</source>
      <translation>Envoi : %1, %L2 octets</translation>
    </message>
    <message>
      <source>; the calculator holds no main\%1.</source>
      <translation> ; la calculatrice n'a pas de main\%1.</translation>
    </message>
    <message>
      <source>; on the calculator, main\%1 is %L2 bytes, which Send would replace only once you say so.</source>
      <translation> ; sur la calculatrice, main\%1 fait %L2 octets, qu'Envoyer ne remplacerait qu'avec votre accord.</translation>
    </message>
    <message>
      <source>Receiving %1...</source>
      <translation>Réception de %1...</translation>
    </message>
    <message>
      <source>Received %1.</source>
      <translation>%1 reçu.</translation>
    </message>
    <message>
      <source>%1 could not be read: %2</source>
      <translation>%1 n'a pas pu être lu : %2</translation>
    </message>
    <message>
      <source>%1 could not be made a file: %2</source>
      <translation>%1 n'a pas pu devenir un fichier : %2</translation>
    </message>
    <message>
      <source>Save %1</source>
      <translation>Enregistrer %1</translation>
    </message>
    <message>
      <source>%1 Files (*%1)|*%1|All Files (*)|*</source>
      <translation>Fichiers %1 (*%1)|*%1|Tous les fichiers (*)|*</translation>
    </message>
    <message>
      <source>File Error</source>
      <translation>Erreur de fichier</translation>
    </message>
    <message>
      <source>Error when saving the file
%1</source>
      <translation>Erreur en enregistrant le fichier
%1</translation>
    </message>
    <message>
      <source>Saved %1 as %2.</source>
      <translation>%1 enregistré sous %2.</translation>
    </message>
    <message>
      <source>Receiving the screen...</source>
      <translation>Réception de l'écran...</translation>
    </message>
    <message>
      <source>The screen could not be made a picture.</source>
      <translation>L'écran n'a pas pu devenir une image.</translation>
    </message>
    <message>
      <source>Received the screen (%1x%2).</source>
      <translation>Écran reçu (%1x%2).</translation>
    </message>
    <message>
      <source>Save the Calculator's Screen</source>
      <translation>Enregistrer l'écran de la calculatrice</translation>
    </message>
    <message>
      <source>PNG Pictures (*.png)|*.png</source>
      <translation>Images PNG (*.png)|*.png</translation>
    </message>
    <message>
      <source>Saved the screen as %1.</source>
      <translation>Écran enregistré sous %1.</translation>
    </message>
  </context>
  <context>
    <name>drova::CommandLine</name>
    <message>
      <source>usage: drova [FILE]
Opens FILE, a text file, in the editor; a FILE that does not exist yet is
written by the first Save. A calculator text or group file (.92t, .89t,
.9xt, .v2t, .92g...) is imported, as Files, Import does; an e-book, a web
page or Markdown is imported as a book.
  --help     print this and end
  --version  print the version and end

Files:
  ~/.config/Kalp Software/DAdiziZazi.conf  the settings (the window, the
                    cable, the recent files, the compression options)
  ~/.local/share/Radirizori Varov Uderiv/recovery  what was typed and not
                    saved, offered again at the next start (both folders
                    follow $XDG_CONFIG_HOME and $XDG_DATA_HOME)
Exit status: 0 once the window is closed, 2 bad usage.

Examples:
  drova story.txt   edit a text
  drova notes.89t   import a calculator text to edit it
</source>
      <translation>utilisation : drova [FICHIER]
Ouvre FICHIER, un fichier texte, dans l'éditeur ; un FICHIER qui n'existe pas
encore est écrit par le premier Enregistrer. Un fichier texte ou groupe de
calculatrice (.92t, .89t, .9xt, .v2t, .92g...) est importé, comme le fait
Fichier, Importer ; un livre numérique, une page web ou du Markdown est
importé comme un livre.
  --help     affiche ceci et termine
  --version  affiche la version et termine

Fichiers :
  ~/.config/Kalp Software/DAdiziZazi.conf  les réglages (la fenêtre, le
                    câble, les fichiers récents, les options de compression)
  ~/.local/share/Radirizori Varov Uderiv/recovery  ce qui a été tapé et non
                    enregistré, proposé de nouveau au démarrage suivant (les
                    deux dossiers suivent $XDG_CONFIG_HOME et $XDG_DATA_HOME)
Code de sortie : 0 une fois la fenêtre fermée, 2 mauvaise utilisation.

Exemples :
  drova story.txt   modifier un texte
  drova notes.89t   importer un texte de calculatrice pour le modifier
</translation>
    </message>
  </context>
  <context>
    <name>drova::CompressorDialog</name>
    <message>
      <source>Compression Options</source>
      <translation>Options de compression</translation>
    </message>
    <message>
      <source>Path of HUFTEXT.EXE program :</source>
      <translation>Chemin du programme HUFTEXT.EXE :</translation>
    </message>
    <message>
      <source>Compression is done by huftext.exe and HUFFMAN.EXE, separate programs made by their own authors, with our thanks.</source>
      <translation>La compression est faite par huftext.exe et HUFFMAN.EXE, programmes à part écrits par leurs propres auteurs, que nous remercions.</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>Browse</source>
      <translation>Parcourir</translation>
    </message>
  </context>
  <context>
    <name>drova::DiskChangeBar</name>
    <message>
      <source>Reload</source>
      <translation>Recharger</translation>
    </message>
    <message>
      <source>Keep Mine</source>
      <translation>Garder le mien</translation>
    </message>
  </context>
  <context>
    <name>drova::DisplayCheck</name>
    <message>
      <source>drova: no display was found (DISPLAY and WAYLAND_DISPLAY are not set, or their server does not answer). Start the editor in a desktop session; drova-export works without one.</source>
      <translation>drova : aucun affichage n'a été trouvé (DISPLAY et WAYLAND_DISPLAY ne sont pas définis, ou leur serveur ne répond pas). Lancez l'éditeur dans une session de bureau ; drova-export fonctionne sans.</translation>
    </message>
  </context>
  <context>
    <name>drova::Document</name>
    <message>
      <source>[Untitled]</source>
      <translation>[Sans titre]</translation>
    </message>
  </context>
  <context>
    <name>drova::DocumentRecovery</name>
    <message>
      <source>the recovery folder "%1" cannot be used</source>
      <translation>le dossier de récupération « %1 » ne peut pas servir</translation>
    </message>
  </context>
  <context>
    <name>drova::EditCommands</name>
    <message>
      <source>Text Not Found: %1</source>
      <translation>Texte introuvable : %1</translation>
    </message>
    <message>
      <source>Find...</source>
      <translation>Rechercher...</translation>
    </message>
    <message>
      <source>Text Not Found</source>
      <translation>Texte introuvable</translation>
    </message>
    <message>
      <source>Found again from the end of the text</source>
      <translation>Trouvé de nouveau depuis la fin du texte</translation>
    </message>
    <message>
      <source>Found again from the start of the text</source>
      <translation>Trouvé de nouveau depuis le début du texte</translation>
    </message>
    <message>
      <source>Replaced the last one</source>
      <translation>Le dernier a été remplacé</translation>
    </message>
    <message numerus="yes">
      <source>%n replaced</source>
      <translation>
        <numerusform>%n remplacement fait</numerusform>
        <numerusform>%n remplacements faits</numerusform>
      </translation>
    </message>
    <message>
      <source>Go to Line</source>
      <translation>Aller à la ligne</translation>
    </message>
    <message>
      <source>Line, or line:column (1 to %1):</source>
      <translation>Ligne, ou ligne:colonne (1 à %1) :</translation>
    </message>
    <message>
      <source>"%1" is no line: write a line number, or line:column, such as 12 or 12:5.</source>
      <translation>« %1 » n'est pas une ligne : écrivez un numéro de ligne, ou ligne:colonne, comme 12 ou 12:5.</translation>
    </message>
  </context>
  <context>
    <name>drova::ExportCommands</name>
    <message>
      <source>TI-GraphLink text files (*.92t)|*.92t|TI-89 Text Files (*.89t)|*.89t|TI-92 Plus Text Files (*.9xt)|*.9xt|Voyage 200 Text Files (*.v2t)|*.v2t</source>
      <translation>Fichiers texte TI-GraphLink (*.92t)|*.92t|Fichiers texte TI-89 (*.89t)|*.89t|Fichiers texte TI-92 Plus (*.9xt)|*.9xt|Fichiers texte Voyage 200 (*.v2t)|*.v2t</translation>
    </message>
    <message>
      <source>TI-92 Group Files (*.92g)|*.92g|TI-89 Group Files (*.89g)|*.89g|TI-92 Plus Group Files (*.9xg)|*.9xg|Voyage 200 Group Files (*.v2g)|*.v2g</source>
      <translation>Fichiers groupe TI-92 (*.92g)|*.92g|Fichiers groupe TI-89 (*.89g)|*.89g|Fichiers groupe TI-92 Plus (*.9xg)|*.9xg|Fichiers groupe Voyage 200 (*.v2g)|*.v2g</translation>
    </message>
    <message>
      <source>File Error</source>
      <translation>Erreur de fichier</translation>
    </message>
    <message>
      <source>%1
Nothing was exported.</source>
      <translation>%1
Rien n'a été exporté.</translation>
    </message>
    <message>
      <source>Convert to 92T File</source>
      <translation>Convertir en fichier 92T</translation>
    </message>
    <message>
      <source>Error when saving the file
%1</source>
      <translation>Erreur en enregistrant le fichier
%1</translation>
    </message>
    <message>
      <source>Exported %1 for the %2 as "%3"</source>
      <translation>%1 exporté pour la %2 sous le nom « %3 »</translation>
    </message>
    <message>
      <source>Export as One Group File</source>
      <translation>Exporter en un seul fichier groupe</translation>
    </message>
    <message>
      <source>Export in Parts (the folder for all of them)</source>
      <translation>Exporter en parties (le dossier de toutes)</translation>
    </message>
    <message>
      <source>Export in Parts</source>
      <translation>Exporter en parties</translation>
    </message>
    <message>
      <source>For the %1 the text is cut into %2 parts, not the %3 offered: its screen is another size. Export the %2 parts?</source>
      <translation>Pour la %1, le texte est coupé en %2 parties, et non les %3 proposées : son écran est d'une autre taille. Exporter les %2 parties ?</translation>
    </message>
    <message>
      <source>%1, a part of the earlier split, could not be removed: %2</source>
      <translation>%1, une partie du découpage précédent, n'a pas pu être supprimé : %2</translation>
    </message>
    <message>
      <source>Exported %1 parts for the %2 as "%3" ... "%4" in %5</source>
      <translation>%1 parties exportées pour la %2 sous les noms « %3 » ... « %4 » dans %5</translation>
    </message>
    <message>
      <source>Exported %1 parts for the %2 as "%3" ... "%4"</source>
      <translation>%1 parties exportées pour la %2 sous les noms « %3 » ... « %4 »</translation>
    </message>
    <message>
      <source>These files exist already:
%1
</source>
      <translation>Ces fichiers existent déjà :
%1
</translation>
    </message>
    <message>
      <source>These parts of an earlier split of this name would be removed:
%1
</source>
      <translation>Ces parties d'un découpage précédent de ce nom seraient supprimées :
%1
</translation>
    </message>
    <message>
      <source>Go on?</source>
      <translation>Continuer ?</translation>
    </message>
    <message>
      <source>Replace them?</source>
      <translation>Les remplacer ?</translation>
    </message>
    <message>
      <source>Compression Error</source>
      <translation>Erreur de compression</translation>
    </message>
    <message>
      <source>Cannot run the program %1.</source>
      <translation>Impossible de lancer le programme %1.</translation>
    </message>
    <message>
      <source>Path of huftext.exe</source>
      <translation>Chemin de huftext.exe</translation>
    </message>
  </context>
  <context>
    <name>drova::FileCommands</name>
    <message>
      <source>Save</source>
      <translation>Enregistrer</translation>
    </message>
    <message>
      <source>%1 has changed. Do you want to save it?</source>
      <translation>%1 a changé. Voulez-vous l'enregistrer ?</translation>
    </message>
    <message>
      <source>Open a Text File</source>
      <translation>Ouvrir un fichier texte</translation>
    </message>
    <message>
      <source>Text Files (*.txt)|*.txt|All Files (*)|*</source>
      <translation>Fichiers texte (*.txt)|*.txt|Tous les fichiers (*)|*</translation>
    </message>
    <message>
      <source>Text Encoding</source>
      <translation>Codage du texte</translation>
    </message>
    <message>
      <source>%1 looks like a UTF-8 text file.
Do you want to read it as UTF-8? It is then saved back as UTF-8.
No reads each byte as a calculator character.</source>
      <translation>%1 ressemble à un fichier texte UTF-8.
Voulez-vous le lire en UTF-8 ? Il est alors réenregistré en UTF-8.
Non lit chaque octet comme un caractère de la calculatrice.</translation>
    </message>
    <message>
      <source>This file has a line of %1 characters: the editor may take seconds for each key press on it.</source>
      <translation>Ce fichier a une ligne de %1 caractères : l'éditeur peut mettre des secondes à chaque touche sur celle-ci.</translation>
    </message>
    <message>
      <source>"%1" was not opened: its folder does not exist</source>
      <translation>« %1 » n'a pas été ouvert : son dossier n'existe pas</translation>
    </message>
    <message>
      <source>Recent Files</source>
      <translation>Fichiers récents</translation>
    </message>
    <message>
      <source>%1 no longer exists. It was taken off the list.</source>
      <translation>%1 n'existe plus. Il a été retiré de la liste.</translation>
    </message>
    <message>
      <source>Import Calculator Text</source>
      <translation>Importer un texte de calculatrice</translation>
    </message>
    <message>
      <source>Calculator Files (*.92t *.89t *.9xt *.v2t *.92g *.89g *.9xg *.v2g)|*.92t;*.89t;*.9xt;*.v2t;*.92g;*.89g;*.9xg;*.v2g|Calculator Text Files (*.92t *.89t *.9xt *.v2t)|*.92t;*.89t;*.9xt;*.v2t|Calculator Group Files (*.92g *.89g *.9xg *.v2g)|*.92g;*.89g;*.9xg;*.v2g|All Files (*)|*</source>
      <translation>Fichiers de calculatrice (*.92t *.89t *.9xt *.v2t *.92g *.89g *.9xg *.v2g)|*.92t;*.89t;*.9xt;*.v2t;*.92g;*.89g;*.9xg;*.v2g|Fichiers texte de calculatrice (*.92t *.89t *.9xt *.v2t)|*.92t;*.89t;*.9xt;*.v2t|Fichiers groupe de calculatrice (*.92g *.89g *.9xg *.v2g)|*.92g;*.89g;*.9xg;*.v2g|Tous les fichiers (*)|*</translation>
    </message>
    <message>
      <source>File Error</source>
      <translation>Erreur de fichier</translation>
    </message>
    <message>
      <source>%1 could not be imported.
%2</source>
      <translation>%1 n'a pas pu être importé.
%2</translation>
    </message>
    <message>
      <source>All %1 parts of the text, joined</source>
      <translation>Les %1 parties du texte, réunies</translation>
    </message>
    <message>
      <source>%1\%2 (%3 lines)</source>
      <translation>%1\%2 (%3 lignes)</translation>
    </message>
    <message>
      <source>Import Group</source>
      <translation>Importer un groupe</translation>
    </message>
    <message>
      <source>%1 holds %2 texts. Open:</source>
      <translation>%1 contient %2 textes. Ouvrir :</translation>
    </message>
    <message>
      <source>Import</source>
      <translation>Importer</translation>
    </message>
    <message numerus="yes">
      <source>%n line(s) carried a command mark of the calculator's own editor. They were imported as ordinary text lines, and export writes them as ordinary lines.</source>
      <translation>
        <numerusform>%n ligne portait une marque de commande de l'éditeur de la calculatrice. Elle a été importée comme une ligne de texte ordinaire, et l'export l'écrit ainsi.</numerusform>
        <numerusform>%n lignes portaient une marque de commande de l'éditeur de la calculatrice. Elles ont été importées comme des lignes de texte ordinaires, et l'export les écrit ainsi.</numerusform>
      </translation>
    </message>
    <message>
      <source>Save Text File</source>
      <translation>Enregistrer le fichier texte</translation>
    </message>
    <message>
      <source>Text Files (*.txt)|*.txt</source>
      <translation>Fichiers texte (*.txt)|*.txt</translation>
    </message>
    <message>
      <source>File Changed</source>
      <translation>Fichier modifié</translation>
    </message>
    <message>
      <source>%1 was removed from the disk by another program since it was opened here.
Keep this text (saving writes it again)?</source>
      <translation>%1 a été supprimé du disque par un autre programme depuis son ouverture ici.
Garder ce texte (l'enregistrer l'écrit de nouveau) ?</translation>
    </message>
    <message>
      <source>%1 was changed on disk by another program since it was opened here.
Reload it (what was changed here is lost), or keep this text (saving then replaces the file)?</source>
      <translation>%1 a été modifié sur le disque par un autre programme depuis son ouverture ici.
Le recharger (ce qui a été modifié ici est perdu), ou garder ce texte (l'enregistrer remplace alors le fichier) ?</translation>
    </message>
    <message>
      <source>&amp;Reload</source>
      <translation>&amp;Recharger</translation>
    </message>
    <message>
      <source>&amp;Keep Mine</source>
      <translation>&amp;Garder le mien</translation>
    </message>
    <message>
      <source>Recover Text</source>
      <translation>Récupérer le texte</translation>
    </message>
    <message>
      <source>The editor ended without saving the text of %1.
Do you want to recover it?</source>
      <translation>L'éditeur s'est fermé sans enregistrer le texte de %1.
Voulez-vous le récupérer ?</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Ouvrir</translation>
    </message>
    <message>
      <source>%1 holds NUL bytes: it is probably not a text file (a document, an archive or a program).
Open it all the same, as a new text? Saving then asks where to write it, so that the file itself is never replaced.</source>
      <translation>%1 contient des octets NUL : ce n'est probablement pas un fichier texte (un document, une archive ou un programme).
L'ouvrir quand même, comme un nouveau texte ? L'enregistrer demande alors où l'écrire, pour que le fichier lui-même ne soit jamais remplacé.</translation>
    </message>
    <message>
      <source>%1 was opened as a new text: Save asks where to write it.</source>
      <translation>%1 a été ouvert comme un nouveau texte : Enregistrer demande où l'écrire.</translation>
    </message>
    <message>
      <source>%1 was removed from the disk by another program. Keep Mine keeps this text (saving writes it again).</source>
      <translation>%1 a été supprimé du disque par un autre programme. Garder le mien garde ce texte (l'enregistrer l'écrit de nouveau).</translation>
    </message>
    <message>
      <source>%1 was changed on disk by another program. Reload takes its text (Undo brings this one back); Keep Mine keeps this text (saving then replaces the file).</source>
      <translation>%1 a été modifié sur le disque par un autre programme. Recharger prend son texte (Annuler ramène celui-ci) ; Garder le mien garde ce texte (l'enregistrer remplace alors le fichier).</translation>
    </message>
    <message>
      <source>The book's pictures are saved beside the text, and these files are there already:
%1

Replace them?</source>
      <translation>Les images du livre sont enregistrées à côté du texte, et ces fichiers y sont déjà :
%1

Les remplacer ?</translation>
    </message>
  </context>
  <context>
    <name>drova::FindTextDialog</name>
    <message>
      <source>Find</source>
      <translation>Rechercher</translation>
    </message>
    <message>
      <source>Fi&amp;nd what:</source>
      <translation>&amp;Rechercher :</translation>
    </message>
    <message>
      <source>Match &amp;whole word only</source>
      <translation>&amp;Mot entier seulement</translation>
    </message>
    <message>
      <source>Match &amp;case</source>
      <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
      <source>Direction</source>
      <translation>Sens</translation>
    </message>
    <message>
      <source>&amp;Up</source>
      <translation>Vers le &amp;haut</translation>
    </message>
    <message>
      <source>&amp;Down</source>
      <translation>Vers le &amp;bas</translation>
    </message>
    <message>
      <source>&amp;Find Next</source>
      <translation>&amp;Suivant</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>Re&amp;place with:</source>
      <translation>Rem&amp;placer par :</translation>
    </message>
    <message>
      <source>&amp;Replace</source>
      <translation>R&amp;emplacer</translation>
    </message>
    <message>
      <source>Replace &amp;All</source>
      <translation>Remplacer &amp;tout</translation>
    </message>
    <message>
      <source>Replace</source>
      <translation>Remplacer</translation>
    </message>
  </context>
  <context>
    <name>drova::HelpWindow</name>
    <message>
      <source>Drova Editor Help</source>
      <translation>Aide de Drova Editor</translation>
    </message>
    <message>
      <source>Find in Help</source>
      <translation>Rechercher dans l'aide</translation>
    </message>
    <message>
      <source>Find:</source>
      <translation>Rechercher :</translation>
    </message>
    <message>
      <source>&lt;h2&gt;The help file is too large to show&lt;/h2&gt;&lt;p&gt;&lt;code&gt;%1&lt;/code&gt; holds %2 bytes; the guide is at most %3. Reinstalling the program puts the guide back.&lt;/p&gt;</source>
      <translation>&lt;h2&gt;Le fichier d'aide est trop grand pour être montré&lt;/h2&gt;&lt;p&gt;&lt;code&gt;%1&lt;/code&gt; contient %2 octets ; le guide en fait au plus %3. Réinstaller le programme remet le guide en place.&lt;/p&gt;</translation>
    </message>
    <message>
      <source>&lt;h2&gt;The help file could not be found&lt;/h2&gt;&lt;p&gt;Looked for:&lt;/p&gt;</source>
      <translation>&lt;h2&gt;Le fichier d'aide est introuvable&lt;/h2&gt;&lt;p&gt;Cherché :&lt;/p&gt;</translation>
    </message>
    <message>
      <source>&lt;p&gt;Reinstalling the program puts it back.&lt;/p&gt;</source>
      <translation>&lt;p&gt;Réinstaller le programme le remet en place.&lt;/p&gt;</translation>
    </message>
    <message>
      <source>"%1" is not in the guide.</source>
      <translation>« %1 » n'est pas dans le guide.</translation>
    </message>
  </context>
  <context>
    <name>drova::ImagePicturePanel</name>
    <message>
      <source>Dithered, for photos</source>
      <translation>Tramée, pour les photos</translation>
    </message>
    <message>
      <source>By a threshold, for line art</source>
      <translation>Par un seuil, pour les dessins au trait</translation>
    </message>
    <message>
      <source>The grey above which a pixel is paper</source>
      <translation>Le gris au-dessus duquel un point est du papier</translation>
    </message>
    <message>
      <source> pixels</source>
      <translation> points</translation>
    </message>
    <message>
      <source>Inverted</source>
      <translation>Inversée</translation>
    </message>
    <message>
      <source>Made:</source>
      <translation>Faite :</translation>
    </message>
    <message>
      <source>Threshold:</source>
      <translation>Seuil :</translation>
    </message>
    <message>
      <source>Fitted in:</source>
      <translation>Tenant dans :</translation>
    </message>
    <message>
      <source>On the calculator</source>
      <translation>Sur la calculatrice</translation>
    </message>
    <message>
      <source>The image</source>
      <translation>L'image</translation>
    </message>
    <message>
      <source>On the calculator, twice its size</source>
      <translation>Sur la calculatrice, deux fois plus grande</translation>
    </message>
    <message>
      <source>%1 × %2 pixels, %3 bytes</source>
      <translation>%1 × %2 points, %3 octets</translation>
    </message>
  </context>
  <context>
    <name>drova::LinkModule</name>
    <message>
      <source>The link module %1, which sends to the calculator,</source>
      <translation>Le module de liaison %1, qui envoie à la calculatrice,</translation>
    </message>
  </context>
  <context>
    <name>drova::MainWindow</name>
    <message>
      <source>Lines are wrapped: a line of more than %L1 characters cannot be shown unwrapped</source>
      <translation>Les lignes sont coupées : une ligne de plus de %L1 caractères ne peut pas être montrée entière</translation>
    </message>
    <message>
      <source>The unsaved text cannot be kept for recovery: %1</source>
      <translation>Le texte non enregistré ne peut pas être gardé pour la récupération : %1</translation>
    </message>
    <message numerus="yes">
      <source>%n character(s) without a calculator code were made plain</source>
      <translation>
        <numerusform>%n caractère sans code de la calculatrice a été simplifié</numerusform>
        <numerusform>%n caractères sans code de la calculatrice ont été simplifiés</numerusform>
      </translation>
    </message>
    <message>
      <source>&amp;Files</source>
      <translation>&amp;Fichier</translation>
    </message>
    <message>
      <source>&amp;New Text File</source>
      <translation>&amp;Nouveau fichier texte</translation>
    </message>
    <message>
      <source>&amp;Open Text File</source>
      <translation>&amp;Ouvrir un fichier texte</translation>
    </message>
    <message>
      <source>&amp;Save Text File</source>
      <translation>&amp;Enregistrer le fichier texte</translation>
    </message>
    <message>
      <source>Save Text File &amp;As</source>
      <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
      <source>&amp;Import Calculator Text...</source>
      <translation>&amp;Importer un texte de calculatrice...</translation>
    </message>
    <message>
      <source>Import &amp;Book...</source>
      <translation>Importer un &amp;livre...</translation>
    </message>
    <message>
      <source>&amp;Export &gt;92T</source>
      <translation>E&amp;xporter &gt;92T</translation>
    </message>
    <message>
      <source>Send to &amp;Calculator</source>
      <translation>Envoyer à la &amp;calculatrice</translation>
    </message>
    <message>
      <source>Cable Se&amp;ttings...</source>
      <translation>Réglages du câ&amp;ble...</translation>
    </message>
    <message>
      <source>&amp;Quit</source>
      <translation>&amp;Quitter</translation>
    </message>
    <message>
      <source>&amp;Edit</source>
      <translation>É&amp;dition</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>A&amp;nnuler</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>&amp;Rétablir</translation>
    </message>
    <message>
      <source>&amp;Cut</source>
      <translation>Co&amp;uper</translation>
    </message>
    <message>
      <source>C&amp;opy</source>
      <translation>Cop&amp;ier</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>C&amp;oller</translation>
    </message>
    <message>
      <source>&amp;Delete</source>
      <translation>Supprim&amp;er</translation>
    </message>
    <message>
      <source>&amp;Select All</source>
      <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
      <source>&amp;Find</source>
      <translation>Rec&amp;hercher</translation>
    </message>
    <message>
      <source>Find &amp;Next</source>
      <translation>Rechercher le sui&amp;vant</translation>
    </message>
    <message>
      <source>Find Pre&amp;vious</source>
      <translation>Rechercher le &amp;précédent</translation>
    </message>
    <message>
      <source>Calculator C&amp;haracters...</source>
      <translation>Caractères de la ca&amp;lculatrice...</translation>
    </message>
    <message>
      <source>&amp;Tags</source>
      <translation>&amp;Balises</translation>
    </message>
    <message>
      <source>&amp;View</source>
      <translation>&amp;Affichage</translation>
    </message>
    <message>
      <source>Zoom &amp;In</source>
      <translation>Zoom &amp;avant</translation>
    </message>
    <message>
      <source>Zoom &amp;Out</source>
      <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
      <source>&amp;Normal Size</source>
      <translation>Taille &amp;normale</translation>
    </message>
    <message>
      <source>Calculator &amp;Screen</source>
      <translation>É&amp;cran de la calculatrice</translation>
    </message>
    <message>
      <source>&amp;Wrap Lines</source>
      <translation>Replier les li&amp;gnes</translation>
    </message>
    <message>
      <source>&amp;Highlight Tags</source>
      <translation>&amp;Surligner les balises</translation>
    </message>
    <message>
      <source>&amp;Problems</source>
      <translation>&amp;Problèmes</translation>
    </message>
    <message>
      <source>&amp;?</source>
      <translation>&amp;?</translation>
    </message>
    <message>
      <source>&amp;Contents</source>
      <translation>&amp;Sommaire</translation>
    </message>
    <message>
      <source>&amp;About</source>
      <translation>À &amp;propos</translation>
    </message>
    <message>
      <source>&amp;Off</source>
      <translation>&amp;Désactivée</translation>
    </message>
    <message>
      <source>No dictionaries are installed</source>
      <translation>Aucun dictionnaire n'est installé</translation>
    </message>
    <message>
      <source>Add to Dictionary</source>
      <translation>Ajouter au dictionnaire</translation>
    </message>
    <message>
      <source>New File</source>
      <translation>Nouveau fichier</translation>
    </message>
    <message>
      <source>Open File</source>
      <translation>Ouvrir un fichier</translation>
    </message>
    <message>
      <source>Save File</source>
      <translation>Enregistrer le fichier</translation>
    </message>
    <message>
      <source>Cut</source>
      <translation>Couper</translation>
    </message>
    <message>
      <source>Copy to Clipboard</source>
      <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
      <source>Paste from Clipboard</source>
      <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
      <source>Export for the Calculator</source>
      <translation>Exporter pour la calculatrice</translation>
    </message>
    <message>
      <source>Calculator Screen</source>
      <translation>Écran de la calculatrice</translation>
    </message>
    <message>
      <source> (not kept for recovery)</source>
      <translation> (non gardé pour la récupération)</translation>
    </message>
    <message>
      <source>Com&amp;pression Options</source>
      <translation>Options de com&amp;pression</translation>
    </message>
    <message>
      <source>R&amp;eplace...</source>
      <translation>Re&amp;mplacer...</translation>
    </message>
    <message>
      <source>&amp;Go to Line...</source>
      <translation>&amp;Aller à la ligne...</translation>
    </message>
    <message>
      <source>Sp&amp;elling</source>
      <translation>&amp;Orthographe</translation>
    </message>
    <message>
      <source>&amp;Highlight Tags (not for a text over 1 MB)</source>
      <translation>&amp;Surligner les balises (pas pour un texte de plus de 1 Mo)</translation>
    </message>
    <message>
      <source>The text is over 1 MB: its tags are not coloured nor its words checked; the screen pane and the problems follow the lines around the caret.</source>
      <translation>Le texte dépasse 1 Mo : ses balises ne sont pas colorées ni ses mots vérifiés ; le volet de l'écran et les problèmes suivent les lignes autour du curseur.</translation>
    </message>
    <message>
      <source>&amp;Calculator</source>
      <translation>Calc&amp;ulatrice</translation>
    </message>
    <message>
      <source>Recei&amp;ve from Calculator...</source>
      <translation>Rece&amp;voir de la calculatrice...</translation>
    </message>
  </context>
  <context>
    <name>drova::PictureTagDialog</name>
    <message>
      <source>Path of the picture :</source>
      <translation>Chemin de l'image :</translation>
    </message>
    <message>
      <source>TI92 Folder :</source>
      <translation>Dossier TI92 :</translation>
    </message>
    <message>
      <source>Picture Name :</source>
      <translation>Nom de l'image :</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>Path of Picture</source>
      <translation>Chemin de l'image</translation>
    </message>
    <message>
      <source>Both the folder and the picture name are needed.</source>
      <translation>Le dossier et le nom de l'image sont tous deux nécessaires.</translation>
    </message>
    <message>
      <source>From an &amp;Image...</source>
      <translation>D'une &amp;image...</translation>
    </message>
    <message>
      <source>Makes the picture of an image and writes it beside the text</source>
      <translation>Fait l'image de la calculatrice d'après une image et l'écrit à côté du texte</translation>
    </message>
    <message>
      <source>Save the text first: the picture is written beside it</source>
      <translation>Enregistrez d'abord le texte : l'image est écrite à côté de lui</translation>
    </message>
    <message>
      <source>"%1" cannot be made a picture: %2.</source>
      <translation>« %1 » ne peut pas devenir une image de la calculatrice : %2.</translation>
    </message>
  </context>
  <context>
    <name>drova::ProblemsCommands</name>
    <message>
      <source>Problems</source>
      <translation>Problèmes</translation>
    </message>
    <message>
      <source>Not checked: the text is too large</source>
      <translation>Non vérifié : le texte est trop grand</translation>
    </message>
    <message numerus="yes">
      <source>... and %n more problem(s)</source>
      <translation>
        <numerusform>... et %n autre problème</numerusform>
        <numerusform>... et %n autres problèmes</numerusform>
      </translation>
    </message>
    <message>
      <source>No problems</source>
      <translation>Aucun problème</translation>
    </message>
    <message numerus="yes">
      <source>%n problem(s)</source>
      <translation>
        <numerusform>%n problème</numerusform>
        <numerusform>%n problèmes</numerusform>
      </translation>
    </message>
    <message>
      <source>The caret's line alone is larger than the check takes.</source>
      <translation>La ligne du curseur à elle seule dépasse ce que la vérification prend.</translation>
    </message>
    <message>
      <source>lines %1-%2</source>
      <translation>lignes %1-%2</translation>
    </message>
    <message>
      <source>No problems in %1</source>
      <translation>Aucun problème dans les %1</translation>
    </message>
    <message numerus="yes">
      <source>%n problem(s) in %1</source>
      <translation>
        <numerusform>%n problème dans les %1</numerusform>
        <numerusform>%n problèmes dans les %1</numerusform>
      </translation>
    </message>
    <message>
      <source>The text is too large to check whole at every key: the lines around the caret are checked, and follow it.</source>
      <translation>Le texte est trop grand pour être vérifié en entier à chaque touche : les lignes autour du curseur sont vérifiées, et le suivent.</translation>
    </message>
  </context>
  <context>
    <name>drova::ProgramModule</name>
    <message>
      <source>it is not the one built with this program</source>
      <translation>ce n'est pas celui construit avec ce programme</translation>
    </message>
    <message>
      <source>%1 could not be loaded: %2</source>
      <translation>%1 n'a pas pu être chargé : %2</translation>
    </message>
    <message>
      <source>unknown reason</source>
      <translation>raison inconnue</translation>
    </message>
    <message>
      <source>it is not installed beside the program</source>
      <translation>il n'est pas installé à côté du programme</translation>
    </message>
  </context>
  <context>
    <name>drova::ScreenDock</name>
    <message>
      <source>Calculator Screen</source>
      <translation>Écran de la calculatrice</translation>
    </message>
    <message>
      <source>Previous page (Page Up)</source>
      <translation>Page précédente (Page préc.)</translation>
    </message>
    <message>
      <source>Next page (Page Down)</source>
      <translation>Page suivante (Page suiv.)</translation>
    </message>
    <message>
      <source>page %1 / %2</source>
      <translation>page %1 / %2</translation>
    </message>
    <message>
      <source> · part %1 / %2 starts</source>
      <translation> · la partie %1 / %2 commence</translation>
    </message>
    <message>
      <source> · part %1 / %2</source>
      <translation> · partie %1 / %2</translation>
    </message>
    <message>
      <source>too large to preview</source>
      <translation>trop grand pour l'aperçu</translation>
    </message>
    <message>
      <source>The caret's line alone is larger than a preview takes.</source>
      <translation>La ligne du curseur à elle seule dépasse ce qu'un aperçu prend.</translation>
    </message>
    <message>
      <source>page %1 / %2 of lines %3-%4</source>
      <translation>page %1 / %2 des lignes %3-%4</translation>
    </message>
    <message>
      <source>The text is too large to preview whole as it is typed: the pages of the lines around the caret are shown, laid out from line %1. Export and Send take the whole text, in parts.</source>
      <translation>Le texte est trop grand pour un aperçu entier pendant la frappe : les pages des lignes autour du curseur sont montrées, mises en page depuis la ligne %1. Exporter et Envoyer prennent tout le texte, en parties.</translation>
    </message>
  </context>
  <context>
    <name>drova::SendCommands</name>
    <message>
      <source>Send to Calculator</source>
      <translation>Envoyer à la calculatrice</translation>
    </message>
    <message>
      <source>File Error</source>
      <translation>Erreur de fichier</translation>
    </message>
    <message>
      <source>%1
Nothing was sent.</source>
      <translation>%1
Rien n'a été envoyé.</translation>
    </message>
    <message>
      <source>Sending "%1" to the %2 through %3 on port %4...</source>
      <translation>Envoi de « %1 » à la %2 par %3 sur le port %4...</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>Stopping once the calculator has what is being sent...</source>
      <translation>Arrêt dès que la calculatrice a reçu ce qui est en cours d'envoi...</translation>
    </message>
    <message>
      <source>Sent "%1" to the %2</source>
      <translation>« %1 » envoyé à la %2</translation>
    </message>
    <message>
      <source>Files, Cable Settings chooses it.</source>
      <translation>Fichier, Réglages du câble le choisit.</translation>
    </message>
    <message>
      <source>The calculator holds every name made from this one. Nothing was sent.</source>
      <translation>La calculatrice a déjà tous les noms faits de celui-ci. Rien n'a été envoyé.</translation>
    </message>
    <message>
      <source>Nothing was sent</source>
      <translation>Rien n'a été envoyé</translation>
    </message>
    <message numerus="yes">
      <source>The calculator holds %n variable(s) of these names already: %1. Sending replaces them, and what they hold on the calculator is lost.</source>
      <translation>
        <numerusform>La calculatrice a déjà %n variable de ces noms : %1. L'envoi la remplace, et ce qu'elle contient sur la calculatrice est perdu.</numerusform>
        <numerusform>La calculatrice a déjà %n variables de ces noms : %1. L'envoi les remplace, et ce qu'elles contiennent sur la calculatrice est perdu.</numerusform>
      </translation>
    </message>
    <message>
      <source>&amp;Replace</source>
      <translation>R&amp;emplacer</translation>
    </message>
    <message>
      <source>&amp;Keep Both</source>
      <translation>&amp;Garder les deux</translation>
    </message>
    <message>
      <source>The text's pictures keep their names: its tags name them.</source>
      <translation>Les images du texte gardent leurs noms : ses balises les nomment.</translation>
    </message>
    <message>
      <source>Send the text under a name the calculator does not hold.</source>
      <translation>Envoyer le texte sous un nom que la calculatrice n'a pas.</translation>
    </message>
  </context>
  <context>
    <name>drova::SettingsStore</name>
    <message>
      <source>the settings file cannot be written</source>
      <translation>le fichier de réglages ne peut pas être écrit</translation>
    </message>
    <message>
      <source>The settings file "%1" is not a regular file; the defaults are used and the file is left as it is.</source>
      <translation>Le fichier de réglages « %1 » n'est pas un fichier ordinaire ; les valeurs par défaut sont employées et le fichier est laissé tel quel.</translation>
    </message>
    <message>
      <source>Invalid value for the setting "%1": it is missing or not an integer.</source>
      <translation>Valeur invalide pour le réglage « %1 » : elle manque ou n'est pas un entier.</translation>
    </message>
    <message>
      <source>Cannot store the setting "%1" in "%2": %3.</source>
      <translation>Impossible d'enregistrer le réglage « %1 » dans « %2 » : %3.</translation>
    </message>
    <message>
      <source>The settings file "%1" cannot be read: it is not a settings file (damaged?). The defaults are used and the file is left as it is; remove it to start afresh.</source>
      <translation>Le fichier de réglages « %1 » ne peut pas être lu : ce n'est pas un fichier de réglages (endommagé ?). Les réglages par défaut sont utilisés et le fichier est laissé tel quel ; supprimez-le pour repartir de zéro.</translation>
    </message>
  </context>
  <context>
    <name>drova::SplitOfferDialog</name>
    <message>
      <source>Split the Text</source>
      <translation>Découper le texte</translation>
    </message>
    <message>
      <source>Split</source>
      <translation>Découper</translation>
    </message>
    <message>
      <source>The text is too large for one text variable: it gives %1 bytes of data, the limit is %2. It can go to the calculator in %3 parts, each starting with the tags in force there:</source>
      <translation>Le texte est trop grand pour une seule variable texte : il donne %1 octets de données, la limite est %2. Il peut aller sur la calculatrice en %3 parties, chacune commençant par les balises en vigueur à cet endroit :</translation>
    </message>
    <message>
      <source>from line %1</source>
      <translation>depuis la ligne %1</translation>
    </message>
    <message>
      <source>, column %1</source>
      <translation>, colonne %1</translation>
    </message>
    <message>
      <source>%1 — %2 bytes, %3</source>
      <translation>%1 — %2 octets, %3</translation>
    </message>
    <message>
      <source>One group file, which link software sends at once</source>
      <translation>Un seul fichier groupe, que le logiciel de liaison envoie d'un coup</translation>
    </message>
    <message>
      <source>%1 files (%2%3, %4%3, ...)</source>
      <translation>%1 fichiers (%2%3, %4%3, ...)</translation>
    </message>
    <message numerus="yes">
      <source>Split into %n parts</source>
      <translation>
        <numerusform>Découper en %n partie</numerusform>
        <numerusform>Découper en %n parties</numerusform>
      </translation>
    </message>
  </context>
  <context>
    <name>drova::TagCommands</name>
    <message>
      <source>Tag Error</source>
      <translation>Erreur de balise</translation>
    </message>
    <message>
      <source>Margin and alignment can only be used at the beginning of a new line</source>
      <translation>La marge et l'alignement ne s'emploient qu'au début d'une nouvelle ligne</translation>
    </message>
    <message>
      <source>From an Image</source>
      <translation>D'une image</translation>
    </message>
    <message>
      <source>Path of Picture</source>
      <translation>Chemin de l'image</translation>
    </message>
    <message>
      <source>%1 is beside the text already. Replace it?</source>
      <translation>%1 est déjà à côté du texte. Le remplacer ?</translation>
    </message>
    <message>
      <source>%1 is beside the text under that name already, and the calculator's picture would be mistaken for it. Choose another name.</source>
      <translation>%1 est déjà à côté du texte sous ce nom, et l'image de la calculatrice serait prise pour lui. Choisissez un autre nom.</translation>
    </message>
    <message>
      <source>File Error</source>
      <translation>Erreur de fichier</translation>
    </message>
    <message>
      <source>Error when saving the file
%1</source>
      <translation>Erreur en enregistrant le fichier
%1</translation>
    </message>
  </context>
  <context>
    <name>drova::TagMenus</name>
    <message>
      <source>Font &amp;Size</source>
      <translation>Taille de &amp;police</translation>
    </message>
    <message>
      <source>&amp;Format</source>
      <translation>Mise en &amp;forme</translation>
    </message>
    <message>
      <source>&amp;Alignment</source>
      <translation>&amp;Alignement</translation>
    </message>
    <message>
      <source>&amp;Margin</source>
      <translation>&amp;Marge</translation>
    </message>
    <message>
      <source>MIS&amp;C</source>
      <translation>&amp;Divers</translation>
    </message>
    <message>
      <source>&amp;1</source>
      <translation>&amp;1</translation>
    </message>
    <message>
      <source>&amp;2</source>
      <translation>&amp;2</translation>
    </message>
    <message>
      <source>&amp;3</source>
      <translation>&amp;3</translation>
    </message>
    <message>
      <source>&amp;Underline</source>
      <translation>&amp;Souligné</translation>
    </message>
    <message>
      <source>&amp;Strikethrough</source>
      <translation>&amp;Barré</translation>
    </message>
    <message>
      <source>&amp;Invert</source>
      <translation>&amp;Inversé</translation>
    </message>
    <message>
      <source>&amp;Exponent</source>
      <translation>&amp;Exposant</translation>
    </message>
    <message>
      <source>&amp;Vector Mode</source>
      <translation>Mode &amp;vecteur</translation>
    </message>
    <message>
      <source>&amp;Left</source>
      <translation>À &amp;gauche</translation>
    </message>
    <message>
      <source>&amp;Right</source>
      <translation>À &amp;droite</translation>
    </message>
    <message>
      <source>&amp;Center</source>
      <translation>&amp;Centré</translation>
    </message>
    <message>
      <source>&amp;0 pixel</source>
      <translation>&amp;0 pixel</translation>
    </message>
    <message>
      <source>&amp;10 pixels</source>
      <translation>&amp;10 pixels</translation>
    </message>
    <message>
      <source>&amp;20 pixels</source>
      <translation>&amp;20 pixels</translation>
    </message>
    <message>
      <source>&amp;30 pixels</source>
      <translation>&amp;30 pixels</translation>
    </message>
    <message>
      <source>&amp;Picture</source>
      <translation>&amp;Image</translation>
    </message>
    <message>
      <source>&amp;Word Wrap</source>
      <translation>&amp;Retour à la ligne</translation>
    </message>
    <message>
      <source>Line Separator -</source>
      <translation>Séparateur de ligne -</translation>
    </message>
    <message>
      <source>Line Separator =</source>
      <translation>Séparateur de ligne =</translation>
    </message>
  </context>
  <context>
    <name>drova::TextFile</name>
    <message>
      <source>"%1" was not opened: %2</source>
      <translation>« %1 » n'a pas été ouvert : %2</translation>
    </message>
    <message>
      <source>Cannot read the file "%1": %2</source>
      <translation>Impossible de lire le fichier « %1 » : %2</translation>
    </message>
    <message>
      <source>The text was not saved to "%1". %2. Replace it and save again.</source>
      <translation>Le texte n'a pas été enregistré dans « %1 ». %2. Remplacez-le et enregistrez de nouveau.</translation>
    </message>
  </context>
  <context>
    <name>drova::VariableNameDialog</name>
    <message>
      <source>Export &gt;92T</source>
      <translation>Exporter &gt;92T</translation>
    </message>
    <message>
      <source>Enter the name that the text file will have on the TI92 :</source>
      <translation>Entrez le nom que le fichier texte aura sur la TI92 :</translation>
    </message>
    <message>
      <source>Use Compression (Huftext&amp;&amp;Huffman)</source>
      <translation>Utiliser la compression (Huftext&amp;&amp;Huffman)</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>Enter the name that the text file will have on the %1 :</source>
      <translation>Entrez le nom que le fichier texte aura sur la %1 :</translation>
    </message>
  </context>
</TS>
