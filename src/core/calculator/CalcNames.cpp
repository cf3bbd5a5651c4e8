/*
 * Decides whether a name can be given to a calculator variable, and makes a usable name out of a
 * file's name. Names are handled as the calculator's own bytes, one per character, and become
 * UTF-8 only when a message shows them. checkCalcName runs its tests in a fixed order and reports
 * the first that fails. For a file, proposedNameOfFile turns the UTF-8 stem into calculator bytes,
 * proposedCalcName picks the bytes that can stand in a name, and checkCalcName has the last word
 * on the result.
 */
#include "core/calculator/CalcNames.h"

#include "core/charset/CalcCharset.h"
#include "core/messages/Translation.h"

#include <algorithm>
#include <array>

namespace drova {

namespace {

// Names arrive in the calculator's bytes, so they are decoded to text first and then encoded as
// UTF-8; without this a Greek letter's code would reach the message as a stray byte.
std::string shown(std::string_view name) {
    return encodeUtf8(decodeCalc(name));
}

// In the quotation marks of the message's language.
std::string quoted(std::string_view name) {
    // The pattern is translated before the name is put in, so one translation entry serves for all
    // names and can bring its own quotation marks.
    return formatMessage(translate("\"%1\""), {shown(name)});
}

// One character of a name: a space is named, as quotes round it show nothing.
std::string quotedCharacter(std::string_view c) {
    return c == " " ? std::string(translate("a space")) : quoted(c);
}

// The system variables, in the calculator's bytes (Greek letters as codes).
constexpr std::array<std::string_view, 118> kSystemNames = {"\x9A",
                                                            "\x9B",
                                                            "\x8Ex",
                                                            "\x8Ex^2",
                                                            "\x8Ey",
                                                            "\x8Ey^2",
                                                            "\x8Exy",
                                                            "Sx",
                                                            "Sy",
                                                            "\x8Fx",
                                                            "\x8Fy",
                                                            "nStat",
                                                            "minX",
                                                            "minY",
                                                            "q1",
                                                            "medStat",
                                                            "q3",
                                                            "maxX",
                                                            "maxY",
                                                            "corr",
                                                            "R^2",
                                                            "medx1",
                                                            "medx2",
                                                            "medx3",
                                                            "medy1",
                                                            "medy2",
                                                            "medy3",
                                                            "xc",
                                                            "yc",
                                                            "zc",
                                                            "tc",
                                                            "rc",
                                                            "\x88"
                                                            "c",
                                                            "nc",
                                                            "xfact",
                                                            "yfact",
                                                            "zfact",
                                                            "xmin",
                                                            "xmax",
                                                            "xscl",
                                                            "ymin",
                                                            "ymax",
                                                            "yscl",
                                                            "\x84x",
                                                            "\x84y",
                                                            "xres",
                                                            "xgrid",
                                                            "ygrid",
                                                            "zmin",
                                                            "zmax",
                                                            "zscl",
                                                            "eye\x88",
                                                            "eye\x91",
                                                            "\x88min",
                                                            "\x88max",
                                                            "\x88step",
                                                            "tmin",
                                                            "tmax",
                                                            "tstep",
                                                            "nmin",
                                                            "nmax",
                                                            "plotStrt",
                                                            "plotStep",
                                                            "zxmin",
                                                            "zxmax",
                                                            "zxscl",
                                                            "zymin",
                                                            "zymax",
                                                            "zyscl",
                                                            "zxres",
                                                            "z\x88min",
                                                            "z\x88max",
                                                            "ztmin",
                                                            "ztmax",
                                                            "ztstep",
                                                            "zxgrid",
                                                            "zygrid",
                                                            "zzmin",
                                                            "zzmax",
                                                            "zzscl",
                                                            "zeye\x88",
                                                            "zeye\x91",
                                                            "znmin",
                                                            "znmax",
                                                            "zpltstep",
                                                            "zpltstrt",
                                                            "seed1",
                                                            "seed2",
                                                            "ok",
                                                            "errornum",
                                                            "sysMath",
                                                            "sysData",
                                                            "regEq",
                                                            "regCoef",
                                                            "tblInput",
                                                            "tblStart",
                                                            "\x84tbl",
                                                            "fldpic",
                                                            "eye\x92",
                                                            "tplot",
                                                            "diftol",
                                                            "zeye\x92",
                                                            "t0",
                                                            "dtime",
                                                            "ncurves",
                                                            "fldres",
                                                            "Estep",
                                                            "zt0de",
                                                            "ztmaxde",
                                                            "ztstepde",
                                                            "ztplotde",
                                                            "ncontour",
                                                            "FldPic",
                                                            "Exp",
                                                            "Eqn",
                                                            "SysData",
                                                            "RegCoef"};

// y1..y99 and the like: the graph's functions, columns and sequences.
bool isNumberedSystemName(std::string_view lower) {
    // Expects a name already in lower case. A prefix that fails does not end the search, as one
    // prefix can begin another: "yi1" fails under "y", because "i1" is not a number, and is found
    // under "yi".
    for (const std::string_view prefix : {"y", "xt", "yt", "r", "u", "z", "ui", "yi", "c"}) {
        // The name must be longer than the prefix, so number below has at least one character and
        // number[0] exists. A bare "y" or "c" is therefore not reserved.
        if (lower.size() <= prefix.size() || lower.substr(0, prefix.size()) != prefix)
            continue;
        const std::string_view number = lower.substr(prefix.size());
        // One or two digits without a leading zero, so 1 to 99: "y1" and "y99" are reserved, "y0",
        // "y01" and "y100" are not.
        if (number.size() <= 2 && number[0] != '0' &&
            std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return true;
    }
    return false;
}

} // namespace

// The parameter is unsigned so that the ranges above 0x7F hold whether or not plain char is
// signed; a caller's char is converted on the way in. Digits and the underscore are missing here
// on purpose, as isCalcNameChar adds them for the later places.
bool isCalcNameStart(unsigned char b) {
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') ||
           (b >= 0xC0 && b != 0xD7 && b != 0xF7) || (b >= 0x80 && b <= 0x94 && b != 0x8C) ||
           b == 0xB5;
}

// What may follow the first byte: "x1" and "a_b" pass, while a leading digit or underscore is
// caught earlier by checkCalcName.
bool isCalcNameChar(unsigned char b) {
    return isCalcNameStart(b) || (b >= '0' && b <= '9') || b == '_';
}

// Changes bytes in place, so the length stays the same. Bytes outside the two ranges are left
// alone, among them the codes 0x80 to 0x94 that can start a name, so the Greek letters in
// kSystemNames keep their codes.
std::string calcLowercase(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        const auto b = static_cast<unsigned char>(c);
        // In both ranges the small letter lies 32 above the capital: 'A' (65) becomes 'a' (97) and
        // 0xC0 becomes 0xE0. 0xD7 is left out because it would turn into 0xF7, and neither of
        // these counts as a letter in isCalcNameStart.
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
            c = static_cast<char>(b + 32);
    }
    return out;
}

// The first failing test gives the verdict, so the order matters. Shape comes first (length, first
// byte, other bytes), then the names the calculator keeps for itself, which are compared in lower
// case. For example "1a" is BadFirst, "a-b" is BadChar, "nStat" is SystemName, "Y1" is Reserved,
// "Area" is Lowered and "area" is Ok.
NameCheck checkCalcName(std::string_view name) {
    using V = NameCheck::Verdict;
    // Must come before the tests that read name[0].
    if (name.empty())
        return {V::Empty, translate("A name needs 1 to 8 characters")};
    if (name.size() > kVariableNameSize)
        return {V::TooLong,
                formatMessage(translate("%1 is longer than 8 characters"), {quoted(name)})};
    // Tested before isCalcNameStart, which refuses the underscore as well; the other way round the
    // user would get the general message about letters and not the one about units.
    if (name[0] == '_')
        return {V::Reserved,
                formatMessage(translate("%1 is kept for units: names of units start with \"_\""),
                              {quoted(name)})};
    if (!isCalcNameStart(static_cast<unsigned char>(name[0])))
        return {V::BadFirst, formatMessage(translate("A name starts with a letter, not %1"),
                                           {quotedCharacter(name.substr(0, 1))})};
    // Starts at 1 because the first byte has passed its own, stricter test. Only the first byte
    // that does not fit is named in the message.
    for (std::size_t i = 1; i < name.size(); ++i)
        if (!isCalcNameChar(static_cast<unsigned char>(name[i])))
            return {V::BadChar, formatMessage(translate("%1 cannot stand in a name"),
                                              {quotedCharacter(name.substr(i, 1))})};
    const std::string lower = calcLowercase(name);
    // The table holds mixed case, so its entries are lowered too: "REGEQ" and "regEq" both meet as
    // "regeq". Entries with a "^" or starting with 0x9A or 0x9B never get this far as a name,
    // since the tests above have already refused them.
    for (const std::string_view system : kSystemNames)
        if (calcLowercase(system) == lower)
            return {V::SystemName, formatMessage(translate("%1 is a system variable"),
                                                 {quoted(std::string_view(lower))})};
    if (isNumberedSystemName(lower))
        return {V::Reserved, formatMessage(translate("%1 is reserved by the calculator"),
                                           {quoted(std::string_view(lower))})};
    // The message is filled in for both verdicts and shows the lowered form; only the verdict
    // tells whether the case was changed.
    return {lower == name ? V::Ok : V::Lowered,
            formatMessage(translate("The calculator stores this as %1"),
                          {quoted(std::string_view(lower))})};
}

// Takes calculator bytes and returns a lower-case name, or an empty string when nothing usable is
// left or the calculator keeps the name for itself. "2024 Notes-old" loses the digits and the
// space at its front and the dash inside, and gives "notesold"; "Y-1" shrinks to "y1", which is
// reserved, and gives nothing.
std::string proposedCalcName(std::string_view stem) {
    constexpr std::size_t kMost = 8;
    std::string name;
    for (const char c : stem) {
        const auto b = static_cast<unsigned char>(c);
        // While name is empty only a byte that can start a name gets in, so leading digits and
        // underscores are dropped; after that they are kept.
        if (name.empty() ? isCalcNameStart(b) : isCalcNameChar(b))
            name += c;
        // Counts the bytes kept, not those read, so dropped bytes do not use up any of the 8
        // places.
        if (name.size() == kMost)
            break;
    }
    // Lowered before the check, so that the name returned is the very one that was checked and is
    // already in the form the calculator stores.
    name = calcLowercase(name);
    return checkCalcName(name).accepted() ? name : std::string();
}

// Gives the proposed name along with the bytes it was made from (kept) and the characters that
// have no calculator byte (leftOut). kept can hold more than name does, because bytes that cannot
// stand in a name and those past the eighth are dropped only afterwards.
NameFromFile proposedNameOfFile(std::string_view utf8Stem) {
    NameFromFile out;
    const auto text = decodeUtf8(utf8Stem);
    if (!text) {
        out.kept = std::string(utf8Stem); // not UTF-8: the calculator's own bytes
    } else {
        for (std::size_t i = 0; i < text->size();) {
            // Set back to 1 on each pass, as calcByteAt may report through it that one calculator
            // byte stands for several characters of the text. The loop header has no step of its
            // own; i moves on by used at the end of the pass.
            std::size_t used = 1;
            if (const auto byte = calcByteAt(*text, i, &used))
                out.kept += static_cast<char>(*byte);
            else
                out.leftOut += (*text)[i];
            i += used;
        }
    }
    // Both branches end here, so a stem that is not UTF-8 goes through the same filter and checks;
    // its leftOut stays empty.
    out.name = proposedCalcName(out.kept);
    return out;
}

} // namespace drova
