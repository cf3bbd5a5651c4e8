#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace drova {

// Every value the program keeps between runs, by name and type, in one place
// (group "1" of the settings key). The window placement and the compressor
// path are the first layout's; the others came later, so a missing or
// unreadable one reads as its default and older settings keep working. A
// value is written only into a key that exists (the first run makes it); a
// write that fails throws std::runtime_error naming the value.
namespace setting {
inline constexpr const char* kMinVersion = "MinVersion";
inline constexpr const char* kLeft = "Left";
inline constexpr const char* kTop = "Top";
inline constexpr const char* kWidth = "Width";
inline constexpr const char* kHeight = "Height";
inline constexpr const char* kWinState = "WinState";
inline constexpr const char* kHuffText = "HuffText";
inline constexpr const char* kZoom = "Zoom";
inline constexpr const char* kRecentFiles = "RecentFiles";
inline constexpr const char* kTextFolder = "TextFolder";
inline constexpr const char* kCalcFolder = "CalcFolder";
inline constexpr const char* kScreenShown = "ScreenShown";
inline constexpr const char* kScreenModel = "ScreenModel";
inline constexpr const char* kScreenZoom = "ScreenZoom";
inline constexpr const char* kWrapLines = "WrapLines";
inline constexpr const char* kHighlightTags = "HighlightTags";
inline constexpr const char* kProblemsShown = "ProblemsShown";
inline constexpr const char* kSpellLanguage = "SpellLanguage";
inline constexpr const char* kLanguage = "Language";
inline constexpr const char* kCable = "Cable";
} // namespace setting

class StoredValues {
public:
    // The outside compressor's path; answers false when there is no key to keep it in.
    static bool setCompressor(const std::string& path);
    // The editor's zoom steps.
    static int zoom();
    static void setZoom(int steps);
    static QStringList recentFiles();
    static void setRecentFiles(const QStringList& files);
    // The last folder of texts or of calculator files; empty when none.
    static QString folder(const char* which);
    static void setFolder(const char* which, const QString& folder);
    // The calculator screen pane.
    static bool screenShown();
    static void setScreenShown(bool shown);
    static std::string screenModel();
    static void setScreenModel(const std::string& model);
    static std::optional<int> screenZoom();
    static void setScreenZoom(int zoom);
    // View, Wrap Lines.
    static bool wrapLines();
    static void setWrapLines(bool wrap);
    // View, Highlight Tags; on at first.
    static bool highlightTags();
    static void setHighlightTags(bool on);
    // View, Problems.
    static bool problemsShown();
    static void setProblemsShown(bool shown);
    // The spelling language: empty when never chosen, "-" when turned off.
    static std::string spellLanguage();
    // The cable to the calculator, as "silverlink:1"; empty until chosen.
    static std::string cable();
    static void setCable(const std::string& cable);
    static void setSpellLanguage(const std::string& language);
    // The window's language: "" for the system's, or "en", "fr".
    static std::string language();
    static void setLanguage(const std::string& language);
};

} // namespace drova
