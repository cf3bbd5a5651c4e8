#!/usr/bin/env python3
"""Fills translations/drova_fr.ts from the table below: each English source
text of the window and its French. Run after lupdate (cmake --build build
--target update_translations); an entry missing here stays unfinished, which
the translations test reports."""
import sys
import xml.etree.ElementTree as ET

FRENCH = {
    "Dithered, for photos": "Tram\u00e9e, pour les photos",
    "By a threshold, for line art": "Par un seuil, pour les dessins au trait",
    "The grey above which a pixel is paper": "Le gris au-dessus duquel un point est du papier",
    " pixels": " points",
    "Inverted": "Invers\u00e9e",
    "Made:": "Faite\u00a0:",
    "Threshold:": "Seuil\u00a0:",
    "Fitted in:": "Tenant dans\u00a0:",
    "On the calculator": "Sur la calculatrice",
    "The image": "L'image",
    "On the calculator, twice its size": "Sur la calculatrice, deux fois plus grande",
    "%1 \u00d7 %2 pixels, %3 bytes": "%1 \u00d7 %2 points, %3 octets",
    "From an &Image...": "D'une &image...",
    "Makes the picture of an image and writes it beside the text": "Fait l'image de la calculatrice d'apr\u00e8s une image et l'\u00e9crit \u00e0 c\u00f4t\u00e9 du texte",
    "Save the text first: the picture is written beside it": "Enregistrez d'abord le texte\u00a0: l'image est \u00e9crite \u00e0 c\u00f4t\u00e9 de lui",
    "\"%1\" cannot be made a picture: %2.": "\u00ab\u00a0%1\u00a0\u00bb ne peut pas devenir une image de la calculatrice\u00a0: %2.",
    "From an Image": "D'une image",
    "%1 is beside the text already. Replace it?": "%1 est d\u00e9j\u00e0 \u00e0 c\u00f4t\u00e9 du texte. Le remplacer\u00a0?",
    "%1 is beside the text under that name already, and the calculator's picture would be mistaken for it. Choose another name.": "%1 est d\u00e9j\u00e0 \u00e0 c\u00f4t\u00e9 du texte sous ce nom, et l'image de la calculatrice serait prise pour lui. Choisissez un autre nom.",
    "%n picture(s), saved beside the text: %1": [
        "%n image, enregistr\u00e9e \u00e0 c\u00f4t\u00e9 du texte\u00a0: %1",
        "%n images, enregistr\u00e9es \u00e0 c\u00f4t\u00e9 du texte\u00a0: %1"],
    "Picture left out: %1": "Image omise\u00a0: %1",
    "%1 (%2x%3)": "%1 (%2x%3)",
    "The book's pictures are saved beside the text, and these files are there already:\n%1\n\nReplace them?":
        "Les images du livre sont enregistr\u00e9es \u00e0 c\u00f4t\u00e9 du texte, et ces fichiers y sont d\u00e9j\u00e0\u00a0:\n%1\n\nLes remplacer\u00a0?",
    'Reading "%1"...': "Lecture de « %1 »...",
    "Import of %1 cancelled": "Import de %1 annulé",
    # View, Language
    "&Language": "&Langue",
    "&System Language": "&Langue du système",
    "The language changes at the next start": "La langue change au prochain démarrage",
    # The main window. The Edit menu's letters keep clear of the tag menus'
    # (s, f, a, m, c), which the right-click menu shows beside them.
    "Lines are wrapped: a line of more than %L1 characters cannot be shown unwrapped":
        "Les lignes sont coupées : une ligne de plus de %L1 caractères ne peut pas être "
        "montrée entière",
    "The unsaved text cannot be kept for recovery: %1":
        "Le texte non enregistré ne peut pas être gardé pour la récupération : %1",
    "%n character(s) without a calculator code were made plain": [
        "%n caractère sans code de la calculatrice a été simplifié",
        "%n caractères sans code de la calculatrice ont été simplifiés"],
    " (not kept for recovery)": " (non gardé pour la récupération)",
    "&Files": "&Fichier",
    "&New Text File": "&Nouveau fichier texte",
    "&Open Text File": "&Ouvrir un fichier texte",
    "&Save Text File": "&Enregistrer le fichier texte",
    "Save Text File &As": "Enregistrer &sous",
    "&Import Calculator Text...": "&Importer un texte de calculatrice...",
    "Import &Book...": "Importer un &livre...",
    "&Recent Files": "Fichiers &récents",
    "(none)": "(aucun)",
    "&Export >92T": "E&xporter >92T",
    "Send to &Calculator": "Envoyer à la &calculatrice",
    "Cable Se&ttings...": "Réglages du câ&ble...",
    "Compression Options": "Options de compression",
    "Com&pression Options": "Options de com&pression",
    "&Quit": "&Quitter",
    "&Edit": "É&dition",
    "&Undo": "A&nnuler",
    "&Redo": "&Rétablir",
    "&Cut": "Co&uper",
    "C&opy": "Cop&ier",
    "&Paste": "C&oller",
    "&Delete": "Supprim&er",
    "&Select All": "&Tout sélectionner",
    "&Find": "Rec&hercher",
    "Find &Next": "Rechercher le sui&vant",
    "Find Pre&vious": "Rechercher le &précédent",
    "Calculator C&haracters...": "Caractères de la ca&lculatrice...",
    "&Tags": "&Balises",
    "&View": "&Affichage",
    "Zoom &In": "Zoom &avant",
    "Zoom &Out": "Zoom a&rrière",
    "&Normal Size": "Taille &normale",
    "Calculator &Screen": "É&cran de la calculatrice",
    # Not "Retour à la ligne", the Word Wrap tag's name.
    "&Wrap Lines": "Replier les li&gnes",
    "&Highlight Tags": "&Surligner les balises",
    "&Problems": "&Problèmes",
    "Sp&elling": "&Orthographe",
    "&Off": "&Désactivée",
    "No dictionaries are installed": "Aucun dictionnaire n'est installé",
    "Add to Dictionary": "Ajouter au dictionnaire",
    "&?": "&?",
    "&Contents": "&Sommaire",
    "&About": "À &propos",
    # The toolbar
    "New File": "Nouveau fichier",
    "Open File": "Ouvrir un fichier",
    "Save File": "Enregistrer le fichier",
    "Cut": "Couper",
    "Copy to Clipboard": "Copier dans le presse-papiers",
    "Paste from Clipboard": "Coller depuis le presse-papiers",
    "Export for the Calculator": "Exporter pour la calculatrice",
    "Calculator Screen": "Écran de la calculatrice",
    # File, Import Book
    "Book": "Livre",
    "Import Book": "Importer un livre",
    # The cable
    "Cable Settings": "Réglages du câble",
    "&Search": "&Chercher",
    "Look for a cable plugged in (USB and serial ports)":
        "Chercher un câble branché (ports USB et série)",
    "&Cable:": "Câ&ble :",
    "&Port:": "&Port :",
    "Searching...": "Recherche...",
    "No cable was found. Check that it is plugged in; a serial cable may need the "
    "calculator at its other end.":
        "Aucun câble n'a été trouvé. Vérifiez qu'il est branché ; un câble série peut "
        "demander la calculatrice à son autre bout.",
    "Found: %1 on port %2.": "Trouvé : %1 sur le port %2.",
    # Compression
    "Path of HUFTEXT.EXE program :": "Chemin du programme HUFTEXT.EXE :",
    "Compression is done by huftext.exe and HUFFMAN.EXE, separate programs made by their "
    "own authors, with our thanks.":
        "La compression est faite par huftext.exe et HUFFMAN.EXE, programmes à part "
        "écrits par leurs propres auteurs, que nous remercions.",
    "Cancel": "Annuler",
    "Browse": "Parcourir",
    # Find
    "Find": "Rechercher",
    "Fi&nd what:": "&Rechercher :",
    "Match &whole word only": "&Mot entier seulement",
    "Match &case": "Respecter la &casse",
    "Direction": "Sens",
    "&Up": "Vers le &haut",
    "&Down": "Vers le &bas",
    "&Find Next": "&Suivant",
    "\"%1\" is not a calculator character": "« %1 » n'est pas un caractère de la calculatrice",
    "\"%1\" is not in the guide.": "« %1 » n'est pas dans le guide.",
    # The Book pane's report.
    "Character": "Caractère",
    "Written as": "Écrit",
    "Times": "Fois",
    "The book": "Le livre",
    "Read as %1": "Lu comme %1",
    "%n chapter(s), %1 lines": ["%n chapitre, %1 lignes", "%n chapitres, %1 lignes"],
    "\"#\" or \"&\" followed by a space so that the calculator shows it: %1":
        "« # » ou « & » suivis d'une espace pour que la calculatrice les affiche : %1",
    "Written with a character that reads the same":
        "Écrits avec un caractère qui se lit de même",
    "Spelled in the calculator's letters": "Épelés avec les lettres de la calculatrice",
    "Left out: the calculator has nothing like them":
        "Omis : la calculatrice n'a rien de semblable",
    "%1 (%2)": "%1 (%2)",
    "(nothing)": "(rien)",
    # A text too large to mark, check and preview whole at every key.
    "&Highlight Tags (not for a text over 1 MB)":
        "&Surligner les balises (pas pour un texte de plus de 1 Mo)",
    "The text is over 1 MB: its tags are not coloured nor its words checked; the screen pane "
    "and the problems follow the lines around the caret.":
        "Le texte dépasse 1 Mo : ses balises ne sont pas colorées ni ses mots vérifiés ; le "
        "volet de l'écran et les problèmes suivent les lignes autour du curseur.",
    "The caret's line alone is larger than the check takes.":
        "La ligne du curseur à elle seule dépasse ce que la vérification prend.",
    "lines %1-%2": "lignes %1-%2",
    "No problems in %1": "Aucun problème dans les %1",
    "%n problem(s) in %1": ["%n problème dans les %1", "%n problèmes dans les %1"],
    "The text is too large to check whole at every key: the lines around the caret are "
    "checked, and follow it.":
        "Le texte est trop grand pour être vérifié en entier à chaque touche : les lignes "
        "autour du curseur sont vérifiées, et le suivent.",
    "The caret's line alone is larger than a preview takes.":
        "La ligne du curseur à elle seule dépasse ce qu'un aperçu prend.",
    "page %1 / %2 of lines %3-%4": "page %1 / %2 des lignes %3-%4",
    "The text is too large to preview whole as it is typed: the pages of the lines around the "
    "caret are shown, laid out from line %1. Export and Send take the whole text, in parts.":
        "Le texte est trop grand pour un aperçu entier pendant la frappe : les pages des lignes "
        "autour du curseur sont montrées, mises en page depuis la ligne %1. Exporter et "
        "Envoyer prennent tout le texte, en parties.",
    # Replace and Go to Line, in the Edit menu and the find dialog.
    "R&eplace...": "Re&mplacer...",
    "&Go to Line...": "&Aller à la ligne...",
    "Re&place with:": "Rem&placer par :",
    "&Replace": "R&emplacer",
    "Replace &All": "Remplacer &tout",
    "Replace": "Remplacer",
    "Replaced the last one": "Le dernier a été remplacé",
    "%n replaced": ["%n remplacement fait", "%n remplacements faits"],
    "Found again from the start of the text": "Trouvé de nouveau depuis le début du texte",
    "Found again from the end of the text": "Trouvé de nouveau depuis la fin du texte",
    "Go to Line": "Aller à la ligne",
    "Line, or line:column (1 to %1):": "Ligne, ou ligne:colonne (1 à %1) :",
    "\"%1\" is no line: write a line number, or line:column, such as 12 or 12:5.":
        "« %1 » n'est pas une ligne : écrivez un numéro de ligne, ou ligne:colonne, comme 12 "
        "ou 12:5.",
    "Imported %1: %n chapter(s), %2 lines": [
        "%1 importé : %n chapitre, %2 lignes", "%1 importé : %n chapitres, %2 lignes"],
    # The picture tag
    "Path of the picture :": "Chemin de l'image :",
    "TI92 Folder :": "Dossier TI92 :",
    "Picture Name :": "Nom de l'image :",
    "Path of Picture": "Chemin de l'image",
    "Both the folder and the picture name are needed.":
        "Le dossier et le nom de l'image sont tous deux nécessaires.",
    # Problems
    "Problems": "Problèmes",
    "Not checked: the text is too large": "Non vérifié : le texte est trop grand",
    "... and %n more problem(s)": ["... et %n autre problème", "... et %n autres problèmes"],
    "No problems": "Aucun problème",
    "%n problem(s)": ["%n problème", "%n problèmes"],
    # The calculator screen
    "Previous page (Page Up)": "Page précédente (Page préc.)",
    "Next page (Page Down)": "Page suivante (Page suiv.)",
    "page %1 / %2": "page %1 / %2",
    " \u00B7 part %1 / %2 starts": " \u00B7 la partie %1 / %2 commence",
    " \u00B7 part %1 / %2": " \u00B7 partie %1 / %2",
    "too large to preview": "trop grand pour l'aperçu",
    # Split
    "Split the Text": "Découper le texte",
    "Split": "Découper",
    "The text is too large for one text variable: it gives %1 bytes of data, the limit is "
    "%2. It can go to the calculator in %3 parts, each starting with the tags in force "
    "there:":
        "Le texte est trop grand pour une seule variable texte : il donne %1 octets de "
        "données, la limite est %2. Il peut aller sur la calculatrice en %3 parties, "
        "chacune commençant par les balises en vigueur à cet endroit :",
    "from line %1": "depuis la ligne %1",
    ", column %1": ", colonne %1",
    "%1 \u2014 %2 bytes, %3": "%1 \u2014 %2 octets, %3",
    "One group file, which link software sends at once":
        "Un seul fichier groupe, que le logiciel de liaison envoie d'un coup",
    "%1 files (%2%3, %4%3, ...)": "%1 fichiers (%2%3, %4%3, ...)",
    "Split into %n parts": ["Découper en %n partie", "Découper en %n parties"],
    # Export
    "Export >92T": "Exporter >92T",
    "Enter the name that the text file will have on the TI92 :":
        "Entrez le nom que le fichier texte aura sur la TI92 :",
    "Use Compression (Huftext&&Huffman)": "Utiliser la compression (Huftext&&Huffman)",
    "Enter the name that the text file will have on the %1 :":
        "Entrez le nom que le fichier texte aura sur la %1 :",
    # Files
    "Save": "Enregistrer",
    "%1 has changed. Do you want to save it?": "%1 a changé. Voulez-vous l'enregistrer ?",
    "Open a Text File": "Ouvrir un fichier texte",
    "Text Files (*.txt)|*.txt|All Files (*)|*":
        "Fichiers texte (*.txt)|*.txt|Tous les fichiers (*)|*",
    "Text Files (*.txt)|*.txt": "Fichiers texte (*.txt)|*.txt",
    "Text Encoding": "Codage du texte",
    "%1 looks like a UTF-8 text file.\nDo you want to read it as UTF-8? It is then saved back "
    "as UTF-8.\nNo reads each byte as a calculator character.":
        "%1 ressemble à un fichier texte UTF-8.\nVoulez-vous le lire en UTF-8 ? Il est "
        "alors réenregistré en UTF-8.\nNon lit chaque octet comme un caractère de la "
        "calculatrice.",
    "This file has a line of %1 characters: the editor may take seconds for each key press on "
    "it.":
        "Ce fichier a une ligne de %1 caractères : l'éditeur peut mettre des secondes à "
        "chaque touche sur celle-ci.",
    "\"%1\" was not opened: its folder does not exist":
        "« %1 » n'a pas été ouvert : son dossier n'existe pas",
    "Recent Files": "Fichiers récents",
    "%1 no longer exists. It was taken off the list.":
        "%1 n'existe plus. Il a été retiré de la liste.",
    "Import Calculator Text": "Importer un texte de calculatrice",
    "Calculator Files (*.92t *.89t *.9xt *.v2t *.92g *.89g *.9xg *.v2g)|"
    "*.92t;*.89t;*.9xt;*.v2t;*.92g;*.89g;*.9xg;*.v2g|"
    "Calculator Text Files (*.92t *.89t *.9xt *.v2t)|*.92t;*.89t;*.9xt;*.v2t|"
    "Calculator Group Files (*.92g *.89g *.9xg *.v2g)|*.92g;*.89g;*.9xg;*.v2g|All Files (*)|*":
        "Fichiers de calculatrice (*.92t *.89t *.9xt *.v2t *.92g *.89g *.9xg *.v2g)|"
        "*.92t;*.89t;*.9xt;*.v2t;*.92g;*.89g;*.9xg;*.v2g|"
        "Fichiers texte de calculatrice (*.92t *.89t *.9xt *.v2t)|*.92t;*.89t;*.9xt;*.v2t|"
        "Fichiers groupe de calculatrice (*.92g *.89g *.9xg *.v2g)|*.92g;*.89g;*.9xg;*.v2g|"
        "Tous les fichiers (*)|*",
    "File Error": "Erreur de fichier",
    "%1 could not be imported.\n%2": "%1 n'a pas pu être importé.\n%2",
    "All %1 parts of the text, joined": "Les %1 parties du texte, réunies",
    "%1\\%2 (%3 lines)": "%1\\%2 (%3 lignes)",
    "Import Group": "Importer un groupe",
    "%1 holds %2 texts. Open:": "%1 contient %2 textes. Ouvrir :",
    "Import": "Importer",
    "%n line(s) carried a command mark of the calculator's own editor. They were imported as "
    "ordinary text lines, and export writes them as ordinary lines.": [
        "%n ligne portait une marque de commande de l'éditeur de la calculatrice. Elle a "
        "été importée comme une ligne de texte ordinaire, et l'export l'écrit ainsi.",
        "%n lignes portaient une marque de commande de l'éditeur de la calculatrice. Elles "
        "ont été importées comme des lignes de texte ordinaires, et l'export les écrit ainsi."],
    "Save Text File": "Enregistrer le fichier texte",
    "File Changed": "Fichier modifié",
    "%1 was removed from the disk by another program since it was opened here.\nKeep this "
    "text (saving writes it again)?":
        "%1 a été supprimé du disque par un autre programme depuis son ouverture ici.\n"
        "Garder ce texte (l'enregistrer l'écrit de nouveau) ?",
    "%1 was changed on disk by another program since it was opened here.\nReload it (what was "
    "changed here is lost), or keep this text (saving then replaces the file)?":
        "%1 a été modifié sur le disque par un autre programme depuis son ouverture ici.\n"
        "Le recharger (ce qui a été modifié ici est perdu), ou garder ce texte "
        "(l'enregistrer remplace alors le fichier) ?",
    "&Reload": "&Recharger",
    "&Keep Mine": "&Garder le mien",
    # The bar above the text: no mnemonic, a letter typed goes to the text.
    "Reload": "Recharger",
    "Keep Mine": "Garder le mien",
    "%1 was removed from the disk by another program. Keep Mine keeps this text (saving "
    "writes it again).":
        "%1 a été supprimé du disque par un autre programme. Garder le mien garde ce texte "
        "(l'enregistrer l'écrit de nouveau).",
    "%1 was changed on disk by another program. Reload takes its text (Undo brings this one "
    "back); Keep Mine keeps this text (saving then replaces the file).":
        "%1 a été modifié sur le disque par un autre programme. Recharger prend son texte "
        "(Annuler ramène celui-ci) ; Garder le mien garde ce texte (l'enregistrer remplace "
        "alors le fichier).",
    "Open": "Ouvrir",
    "%1 holds NUL bytes: it is probably not a text file (a document, an archive or a "
    "program).\nOpen it all the same, as a new text? Saving then asks where to write it, so "
    "that the file itself is never replaced.":
        "%1 contient des octets NUL : ce n'est probablement pas un fichier texte (un document, "
        "une archive ou un programme).\nL'ouvrir quand même, comme un nouveau texte ? "
        "L'enregistrer demande alors où l'écrire, pour que le fichier lui-même ne soit jamais "
        "remplacé.",
    "%1 was opened as a new text: Save asks where to write it.":
        "%1 a été ouvert comme un nouveau texte : Enregistrer demande où l'écrire.",
    "Files, Cable Settings chooses it.": "Fichier, Réglages du câble le choisit.",
    "The settings file \"%1\" cannot be read: it is not a settings file (damaged?). The "
    "defaults are used and the file is left as it is; remove it to start afresh.":
        "Le fichier de réglages « %1 » ne peut pas être lu : ce n'est pas un fichier de "
        "réglages (endommagé ?). Les réglages par défaut sont utilisés et le fichier est "
        "laissé tel quel ; supprimez-le pour repartir de zéro.",
    "Recover Text": "Récupérer le texte",
    "The editor ended without saving the text of %1.\nDo you want to recover it?":
        "L'éditeur s'est fermé sans enregistrer le texte de %1.\nVoulez-vous le récupérer ?",
    # Edit, Find
    "Text Not Found: %1": "Texte introuvable : %1",
    "Find...": "Rechercher...",
    "Text Not Found": "Texte introuvable",
    # Export
    "TI-GraphLink text files (*.92t)|*.92t|TI-89 Text Files (*.89t)|*.89t|"
    "TI-92 Plus Text Files (*.9xt)|*.9xt|Voyage 200 Text Files (*.v2t)|*.v2t":
        "Fichiers texte TI-GraphLink (*.92t)|*.92t|Fichiers texte TI-89 (*.89t)|*.89t|"
        "Fichiers texte TI-92 Plus (*.9xt)|*.9xt|Fichiers texte Voyage 200 (*.v2t)|*.v2t",
    "TI-92 Group Files (*.92g)|*.92g|TI-89 Group Files (*.89g)|*.89g|"
    "TI-92 Plus Group Files (*.9xg)|*.9xg|Voyage 200 Group Files (*.v2g)|*.v2g":
        "Fichiers groupe TI-92 (*.92g)|*.92g|Fichiers groupe TI-89 (*.89g)|*.89g|"
        "Fichiers groupe TI-92 Plus (*.9xg)|*.9xg|Fichiers groupe Voyage 200 (*.v2g)|*.v2g",
    "%1\nNothing was exported.": "%1\nRien n'a été exporté.",
    "Convert to 92T File": "Convertir en fichier 92T",
    "Error when saving the file\n%1": "Erreur en enregistrant le fichier\n%1",
    'Exported %1 for the %2 as "%3"': "%1 exporté pour la %2 sous le nom « %3 »",
    "Export as One Group File": "Exporter en un seul fichier groupe",
    "Export in Parts (the folder for all of them)":
        "Exporter en parties (le dossier de toutes)",
    "Export in Parts": "Exporter en parties",
    "For the %1 the text is cut into %2 parts, not the %3 offered: its screen is another "
    "size. Export the %2 parts?":
        "Pour la %1, le texte est coupé en %2 parties, et non les %3 proposées : son écran "
        "est d'une autre taille. Exporter les %2 parties ?",
    "%1, a part of the earlier split, could not be removed: %2":
        "%1, une partie du découpage précédent, n'a pas pu être supprimé : %2",
    'Exported %1 parts for the %2 as "%3" ... "%4" in %5':
        "%1 parties exportées pour la %2 sous les noms « %3 » ... « %4 » dans %5",
    'Exported %1 parts for the %2 as "%3" ... "%4"':
        "%1 parties exportées pour la %2 sous les noms « %3 » ... « %4 »",
    "These files exist already:\n%1\n": "Ces fichiers existent déjà :\n%1\n",
    "These parts of an earlier split of this name would be removed:\n%1\n":
        "Ces parties d'un découpage précédent de ce nom seraient supprimées :\n%1\n",
    "Go on?": "Continuer ?",
    "Replace them?": "Les remplacer ?",
    "Compression Error": "Erreur de compression",
    "Cannot run the program %1.": "Impossible de lancer le programme %1.",
    "Path of huftext.exe": "Chemin de huftext.exe",
    # Send
    "Send to Calculator": "Envoyer à la calculatrice",
    "%1\nNothing was sent.": "%1\nRien n'a été envoyé.",
    'Sending "%1" to the %2 through %3 on port %4...':
        "Envoi de « %1 » à la %2 par %3 sur le port %4...",
    "Stopping once the calculator has what is being sent...":
        "Arrêt dès que la calculatrice a reçu ce qui est en cours d'envoi...",
    'Sent "%1" to the %2': "« %1 » envoyé à la %2",
    # Tags
    "Tag Error": "Erreur de balise",
    "Margin and alignment can only be used at the beginning of a new line":
        "La marge et l'alignement ne s'emploient qu'au début d'une nouvelle ligne",
    # The Tags menus (the right-click menu shows them beside the Edit entries)
    "Font &Size": "Taille de &police",
    "&Format": "Mise en &forme",
    "&Alignment": "&Alignement",
    "&Margin": "&Marge",
    "MIS&C": "&Divers",
    "&1": "&1",
    "&2": "&2",
    "&3": "&3",
    "&Underline": "&Souligné",
    "&Strikethrough": "&Barré",
    "&Invert": "&Inversé",
    "&Exponent": "&Exposant",
    "&Vector Mode": "Mode &vecteur",
    "&Left": "À &gauche",
    "&Right": "À &droite",
    "&Center": "&Centré",
    "&0 pixel": "&0 pixel",
    "&10 pixels": "&10 pixels",
    "&20 pixels": "&20 pixels",
    "&30 pixels": "&30 pixels",
    "&Picture": "&Image",
    "&Word Wrap": "&Retour à la ligne",
    "Line Separator -": "Séparateur de ligne -",
    "Line Separator =": "Séparateur de ligne =",
    # Errors, About, Help
    "Not enough memory": "Mémoire insuffisante",
    "An unexpected error occurred.": "Une erreur inattendue s'est produite.",
    "Made by the Kalp Software team, for everyone who reads texts with the Drova reader on "
    "the TI-92.\n\nThanks to the makers of the Drova reader, and to all who sent us ideas and "
    "bug reports.\n\nThis program is free software under the GNU General Public License, "
    "version 2 or (at your option) any later version (the LICENSE file). It comes with no "
    "warranty.\n\nIt is built on: Qt 6 (LGPL-3.0); libticalcs2, libticables2, libtifiles2 and "
    "libticonv, the link and file libraries of the TiLP project (GPL-2.0-or-later); Hunspell "
    "(MPL-1.1, GPL-2.0 or LGPL-2.1); stb_image_write (public domain or MIT); for books, libzip "
    "(BSD-3-Clause), libxml2 (MIT), md4c (MIT) and ICU (Unicode licence); GNU FreeFont "
    "(GPL-3.0-or-later, with the font exception) and DejaVu fonts (free licence) for the "
    "editor.\n\n":
        "Fait par l'équipe de Kalp Software, pour tous ceux qui lisent des textes avec le "
        "lecteur Drova sur la TI-92.\n\nMerci aux auteurs du lecteur Drova, et à tous ceux "
        "qui nous ont envoyé des idées et des rapports d'erreurs.\n\nCe programme est un "
        "logiciel libre sous la licence publique générale GNU, version 2 ou (à votre choix) "
        "toute version ultérieure (le fichier LICENSE). Il est fourni sans aucune "
        "garantie.\n\nIl est construit sur : Qt 6 (LGPL-3.0) ; libticalcs2, libticables2, "
        "libtifiles2 et libticonv, les bibliothèques de liaison et de fichiers du projet TiLP "
        "(GPL-2.0 ou ultérieure) ; Hunspell (MPL-1.1, GPL-2.0 ou LGPL-2.1) ; stb_image_write "
        "(domaine public ou MIT) ; pour les livres, libzip (BSD-3-Clause), libxml2 (MIT), "
        "md4c (MIT) et ICU (licence Unicode) ; GNU FreeFont (GPL-3.0 ou ultérieure, avec "
        "l'exception des polices) et les polices DejaVu (licence libre) pour l'éditeur.\n\n",
    "About...": "À propos...",
    "Unofficial": "Non officiel",
    "Calculator Characters": "Caractères de la calculatrice",
    "Drova Editor Help": "Aide de Drova Editor",
    "Find in Help": "Rechercher dans l'aide",
    "Find:": "Rechercher :",
    "<h2>The help file is too large to show</h2><p><code>%1</code> holds %2 bytes; the guide "
    "is at most %3. Reinstalling the program puts the guide back.</p>":
        "<h2>Le fichier d'aide est trop grand pour être montré</h2><p><code>%1</code> "
        "contient %2 octets ; le guide en fait au plus %3. Réinstaller le programme remet "
        "le guide en place.</p>",
    "<h2>The help file could not be found</h2><p>Looked for:</p>":
        "<h2>Le fichier d'aide est introuvable</h2><p>Cherché :</p>",
    "<p>Reinstalling the program puts it back.</p>":
        "<p>Réinstaller le programme le remet en place.</p>",
    # The document without a file; the editor's command line and start-up.
    "[Untitled]": "[Sans titre]",
    "usage: drova [FILE]\nOpens FILE, a text file, in the editor; a FILE that does not exist yet is\nwritten by the first Save. A calculator text or group file (.92t, .89t,\n.9xt, .v2t, .92g...) is imported, as Files, Import does; an e-book, a web\npage or Markdown is imported as a book.\n  --help     print this and end\n  --version  print the version and end\n\nFiles:\n  ~/.config/Kalp Software/DAdiziZazi.conf  the settings (the window, the\n                    cable, the recent files, the compression options)\n  ~/.local/share/Radirizori Varov Uderiv/recovery  what was typed and not\n                    saved, offered again at the next start (both folders\n                    follow $XDG_CONFIG_HOME and $XDG_DATA_HOME)\nExit status: 0 once the window is closed, 2 bad usage.\n\nExamples:\n  drova story.txt   edit a text\n  drova notes.89t   import a calculator text to edit it\n":
        "utilisation : drova [FICHIER]\nOuvre FICHIER, un fichier texte, dans l'\u00e9diteur ; un FICHIER qui n'existe pas\nencore est \u00e9crit par le premier Enregistrer. Un fichier texte ou groupe de\ncalculatrice (.92t, .89t, .9xt, .v2t, .92g...) est import\u00e9, comme le fait\nFichier, Importer ; un livre num\u00e9rique, une page web ou du Markdown est\nimport\u00e9 comme un livre.\n  --help     affiche ceci et termine\n  --version  affiche la version et termine\n\nFichiers :\n  ~/.config/Kalp Software/DAdiziZazi.conf  les r\u00e9glages (la fen\u00eatre, le\n                    c\u00e2ble, les fichiers r\u00e9cents, les options de compression)\n  ~/.local/share/Radirizori Varov Uderiv/recovery  ce qui a \u00e9t\u00e9 tap\u00e9 et non\n                    enregistr\u00e9, propos\u00e9 de nouveau au d\u00e9marrage suivant (les\n                    deux dossiers suivent $XDG_CONFIG_HOME et $XDG_DATA_HOME)\nCode de sortie : 0 une fois la fen\u00eatre ferm\u00e9e, 2 mauvaise utilisation.\n\nExemples :\n  drova story.txt   modifier un texte\n  drova notes.89t   importer un texte de calculatrice pour le modifier\n",
    "drova: no display was found (DISPLAY and WAYLAND_DISPLAY are not set, or their server does not answer). Start the editor in a desktop session; drova-export works without one.":
        "drova : aucun affichage n'a été trouvé (DISPLAY et WAYLAND_DISPLAY ne sont pas définis, "
        "ou leur serveur ne répond pas). Lancez l'éditeur dans une session de bureau ; "
        "drova-export fonctionne sans.",
    # Files, settings and modules the window could not use.
    "\"%1\" was not opened: %2": "« %1 » n'a pas été ouvert : %2",
    "Cannot read the file \"%1\": %2": "Impossible de lire le fichier « %1 » : %2",
    "The text was not saved to \"%1\". %2. Replace it and save again.":
        "Le texte n'a pas été enregistré dans « %1 ». %2. Remplacez-le et enregistrez de nouveau.",
    "the recovery folder \"%1\" cannot be used":
        "le dossier de récupération « %1 » ne peut pas servir",
    "Invalid value for the setting \"%1\": it is missing or not an integer.":
        "Valeur invalide pour le réglage « %1 » : elle manque ou n'est pas un entier.",
    "Cannot store the setting \"%1\" in \"%2\": %3.":
        "Impossible d'enregistrer le réglage « %1 » dans « %2 » : %3.",
    "The settings file \"%1\" is not a regular file; the defaults are used and the file is left as it is.":
        "Le fichier de réglages « %1 » n'est pas un fichier ordinaire ; les valeurs par défaut "
        "sont employées et le fichier est laissé tel quel.",
    "the settings file cannot be written": "le fichier de réglages ne peut pas être écrit",
    "unknown reason": "raison inconnue",
    "it is not installed beside the program": "il n'est pas installé à côté du programme",
    "it is not the one built with this program": "ce n'est pas celui construit avec ce programme",
    "%1 could not be loaded: %2": "%1 n'a pas pu être chargé : %2",
    "The book module %1, which reads books,": "Le module des livres %1, qui lit les livres,",
    "The link module %1, which sends to the calculator,":
        "Le module de liaison %1, qui envoie à la calculatrice,",
    "The calculator holds every name made from this one. Nothing was sent.":
        "La calculatrice a d\u00e9j\u00e0 tous les noms faits de celui-ci. Rien n'a \u00e9t\u00e9 envoy\u00e9.",
    "Nothing was sent": "Rien n'a \u00e9t\u00e9 envoy\u00e9",
    "The calculator holds %n variable(s) of these names already: %1. Sending replaces them, and what they hold on the calculator is lost.": [
        "La calculatrice a d\u00e9j\u00e0 %n variable de ces noms : %1. L'envoi la remplace, et ce qu'elle contient sur la calculatrice est perdu.",
        "La calculatrice a d\u00e9j\u00e0 %n variables de ces noms : %1. L'envoi les remplace, et ce qu'elles contiennent sur la calculatrice est perdu."],
    "&Keep Both": "&Garder les deux",
    "The text's pictures keep their names: its tags name them.":
        "Les images du texte gardent leurs noms : ses balises les nomment.",
    "Send the text under a name the calculator does not hold.":
        "Envoyer le texte sous un nom que la calculatrice n'a pas.",
    "Calculator": "Calculatrice",
    "&Refresh": "Ac&tualiser",
    "Ask the calculator what it holds": "Demander \u00e0 la calculatrice ce qu'elle contient",
    "&Open": "&Ouvrir",
    "Receive the text and edit it, as Import does": "Recevoir le texte et le modifier, comme le fait Importer",
    "Save &As...": "Enregistrer &sous...",
    "Receive the variable and save it: a text as a text file, a picture as a PNG, anything else as its calculator file": "Recevoir la variable et l'enregistrer : un texte comme fichier texte, une image comme PNG, le reste comme son fichier de calculatrice",
    "Scree&nshot...": "Capture d'\u00e9&cran...",
    "Save the calculator's screen as it shows it now, as a PNG": "Enregistrer l'\u00e9cran de la calculatrice tel qu'elle l'affiche, comme PNG",
    "Variable": "Variable",
    "Type": "Type",
    "Size": "Taille",
    "Refresh asks the calculator what it holds.": "Actualiser demande \u00e0 la calculatrice ce qu'elle contient.",
    "Asking the %1...": "Interrogation de la %1...",
    "The %1 holds %n variable(s).": ["La %1 contient %n variable.", "La %1 contient %n variables."],
    "(a name Send asks for)": "(un nom qu'Envoyer demande)",
    "Send: %1, %L2 bytes, in parts": "Envoi : %1, %L2 octets, en parties",
    "Send: %1, %L2 bytes": "Envoi : %1, %L2 octets",
    "; the calculator holds no main\\%1.": " ; la calculatrice n'a pas de main\\%1.",
    "; on the calculator, main\\%1 is %L2 bytes, which Send would replace only once you say so.": " ; sur la calculatrice, main\\%1 fait %L2 octets, qu'Envoyer ne remplacerait qu'avec votre accord.",
    "Receiving %1...": "R\u00e9ception de %1...",
    "Received %1.": "%1 re\u00e7u.",
    "%1 could not be read: %2": "%1 n'a pas pu \u00eatre lu : %2",
    "%1 could not be made a file: %2": "%1 n'a pas pu devenir un fichier : %2",
    "Save %1": "Enregistrer %1",
    "%1 Files (*%1)|*%1|All Files (*)|*": "Fichiers %1 (*%1)|*%1|Tous les fichiers (*)|*",
    "Saved %1 as %2.": "%1 enregistr\u00e9 sous %2.",
    "Receiving the screen...": "R\u00e9ception de l'\u00e9cran...",
    "The screen could not be made a picture.": "L'\u00e9cran n'a pas pu devenir une image.",
    "Received the screen (%1x%2).": "\u00c9cran re\u00e7u (%1x%2).",
    "Save the Calculator's Screen": "Enregistrer l'\u00e9cran de la calculatrice",
    "PNG Pictures (*.png)|*.png": "Images PNG (*.png)|*.png",
    "Saved the screen as %1.": "\u00c9cran enregistr\u00e9 sous %1.",
    "Recei&ve from Calculator...": "Rece&voir de la calculatrice...",
    "&Calculator": "Calc&ulatrice",
}


def typeset(text):
    """French quotes hold their text with no-break spaces, never split from it."""
    return text.replace("\u00ab ", "\u00ab\u00a0").replace(" \u00bb", "\u00a0\u00bb")


def main(path):
    tree = ET.parse(path)
    missing = []
    for message in tree.iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        french = FRENCH.get(source)
        if french is None:
            missing.append(source)
            continue
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            for form in french:
                ET.SubElement(translation, "numerusform").text = typeset(form)
        else:
            translation.text = typeset(french)
    ET.indent(tree)
    with open(path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8")
        out.write(b"\n")
    for source in missing:
        print("no French for:", source, file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "translations/drova_fr.ts")
