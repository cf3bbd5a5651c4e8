/*
 * Holds the one table that ties each calculator byte to its Unicode character, from which the
 * decoding and both encoding lookups are made. Bytes 0x20 to 0x7E are as in ASCII and 0xC0 to 0xFF
 * as in Latin-1; between them lie Greek letters, mathematical signs and a Latin-1 stretch with
 * some places given to other signs, such as the square root at 0xA8. A change to a character here
 * changes both how bytes are shown and which text can be turned into bytes.
 */
#include "core/charset/CalcCharset.h"

namespace drova {

// Each byte of the TI-89 / TI-92 / TI-92 Plus / Voyage 200 character set with
// the Unicode character the calculator shows for it (a second code point for
// x-bar and y-bar), after the public character tables of these calculators.
// Where Unicode has no exact character, or the calculator draws a glyph for a
// control code, the character is a stand-in of ours ("stand-in" below); tab,
// line feed and carriage return stay themselves, as in any text file. NUL shows
// as its stand-in so that it can be seen, and U+0000 reads as NUL too.
const std::array<CalcChar, 256>& calcCharset() {
    // A row's place is its byte; the number in its comment is not read, so a row put in or taken
    // out shifts all those after it. Too many rows do not compile, but too few leave zeros at the
    // end without an error. Characters must stay distinct, as the encoding map keeps the first
    // byte it meets for each. A second code point must lie in U+0300 to U+036F, since
    // combinedCalcByte turns down others before it looks at the table. Being local to the
    // function, the table is ready whenever the first caller asks, even during the start of the
    // program.
    static const std::array<CalcChar, 256> table = {{
        {0x2400, 0x0000, "NULL"},                                           // 0x00 stand-in
        {0x2401, 0x0000, "SYMBOL FOR START OF HEADING"},                    // 0x01 stand-in
        {0x2402, 0x0000, "SYMBOL FOR START OF TEXT"},                       // 0x02 stand-in
        {0x2403, 0x0000, "SYMBOL FOR END OF TEXT"},                         // 0x03 stand-in
        {0x2404, 0x0000, "SYMBOL FOR END OF TRANSMISSION"},                 // 0x04 stand-in
        {0x2405, 0x0000, "SYMBOL FOR ENQUIRY"},                             // 0x05 stand-in
        {0x2406, 0x0000, "SYMBOL FOR ACKNOWLEDGE"},                         // 0x06 stand-in
        {0x2407, 0x0000, "SYMBOL FOR BELL"},                                // 0x07 stand-in
        {0x232B, 0x0000, "ERASE TO THE LEFT"},                              // 0x08 stand-in
        {0x0009, 0x0000, "CHARACTER TABULATION"},                           // 0x09
        {0x000A, 0x0000, "LINE FEED"},                                      // 0x0A
        {0x2934, 0x0000, "ARROW POINTING RIGHTWARDS THEN CURVING UPWARDS"}, // 0x0B
        {0x219F, 0x0000, "UPWARDS TWO HEADED ARROW"},                       // 0x0C stand-in
        {0x000D, 0x0000, "CARRIAGE RETURN"},                                // 0x0D
        {0x2693, 0x0000, "LOCK (ANCHOR)"},                                  // 0x0E
        {0x2713, 0x0000, "CHECK MARK"},                                     // 0x0F
        {0x25FE, 0x0000, "BLACK MEDIUM SMALL SQUARE"},                      // 0x10
        {0x25C2, 0x0000, "BLACK LEFT-POINTING SMALL TRIANGLE"},             // 0x11
        {0x25B8, 0x0000, "BLACK RIGHT-POINTING SMALL TRIANGLE"},            // 0x12
        {0x25B4, 0x0000, "BLACK UP-POINTING SMALL TRIANGLE"},               // 0x13
        {0x25BE, 0x0000, "BLACK DOWN-POINTING SMALL TRIANGLE"},             // 0x14
        {0x2190, 0x0000, "LEFTWARDS ARROW"},                                // 0x15
        {0x2192, 0x0000, "RIGHTWARDS ARROW"},                               // 0x16
        {0x2191, 0x0000, "UPWARDS ARROW"},                                  // 0x17
        {0x2193, 0x0000, "DOWNWARDS ARROW"},                                // 0x18
        {0x25C0, 0x0000, "BLACK LEFT-POINTING TRIANGLE"},                   // 0x19
        {0x25B6, 0x0000, "BLACK RIGHT-POINTING TRIANGLE"},                  // 0x1A
        {0x2B06, 0x0000, "UPWARDS BLACK ARROW"},                            // 0x1B
        {0x222A, 0x0000, "UNION"},                                          // 0x1C
        {0x2229, 0x0000, "INTERSECTION"},                                   // 0x1D
        {0x2282, 0x0000, "SUBSET OF"},                                      // 0x1E
        {0x2208, 0x0000, "ELEMENT OF"},                                     // 0x1F
        {0x0020, 0x0000, "SPACE"},                                          // 0x20
        {0x0021, 0x0000, "EXCLAMATION MARK"},                               // 0x21
        {0x0022, 0x0000, "QUOTATION MARK"},                                 // 0x22
        {0x0023, 0x0000, "NUMBER SIGN"},                                    // 0x23
        {0x0024, 0x0000, "DOLLAR SIGN"},                                    // 0x24
        {0x0025, 0x0000, "PERCENT SIGN"},                                   // 0x25
        {0x0026, 0x0000, "AMPERSAND"},                                      // 0x26
        {0x0027, 0x0000, "APOSTROPHE"},                                     // 0x27
        {0x0028, 0x0000, "LEFT PARENTHESIS"},                               // 0x28
        {0x0029, 0x0000, "RIGHT PARENTHESIS"},                              // 0x29
        {0x002A, 0x0000, "ASTERISK"},                                       // 0x2A
        {0x002B, 0x0000, "PLUS SIGN"},                                      // 0x2B
        {0x002C, 0x0000, "COMMA"},                                          // 0x2C
        {0x002D, 0x0000, "HYPHEN-MINUS"},                                   // 0x2D
        {0x002E, 0x0000, "FULL STOP"},                                      // 0x2E
        {0x002F, 0x0000, "SOLIDUS"},                                        // 0x2F
        {0x0030, 0x0000, "DIGIT ZERO"},                                     // 0x30
        {0x0031, 0x0000, "DIGIT ONE"},                                      // 0x31
        {0x0032, 0x0000, "DIGIT TWO"},                                      // 0x32
        {0x0033, 0x0000, "DIGIT THREE"},                                    // 0x33
        {0x0034, 0x0000, "DIGIT FOUR"},                                     // 0x34
        {0x0035, 0x0000, "DIGIT FIVE"},                                     // 0x35
        {0x0036, 0x0000, "DIGIT SIX"},                                      // 0x36
        {0x0037, 0x0000, "DIGIT SEVEN"},                                    // 0x37
        {0x0038, 0x0000, "DIGIT EIGHT"},                                    // 0x38
        {0x0039, 0x0000, "DIGIT NINE"},                                     // 0x39
        {0x003A, 0x0000, "COLON"},                                          // 0x3A
        {0x003B, 0x0000, "SEMICOLON"},                                      // 0x3B
        {0x003C, 0x0000, "LESS-THAN SIGN"},                                 // 0x3C
        {0x003D, 0x0000, "EQUALS SIGN"},                                    // 0x3D
        {0x003E, 0x0000, "GREATER-THAN SIGN"},                              // 0x3E
        {0x003F, 0x0000, "QUESTION MARK"},                                  // 0x3F
        {0x0040, 0x0000, "COMMERCIAL AT"},                                  // 0x40
        {0x0041, 0x0000, "LATIN CAPITAL LETTER A"},                         // 0x41
        {0x0042, 0x0000, "LATIN CAPITAL LETTER B"},                         // 0x42
        {0x0043, 0x0000, "LATIN CAPITAL LETTER C"},                         // 0x43
        {0x0044, 0x0000, "LATIN CAPITAL LETTER D"},                         // 0x44
        {0x0045, 0x0000, "LATIN CAPITAL LETTER E"},                         // 0x45
        {0x0046, 0x0000, "LATIN CAPITAL LETTER F"},                         // 0x46
        {0x0047, 0x0000, "LATIN CAPITAL LETTER G"},                         // 0x47
        {0x0048, 0x0000, "LATIN CAPITAL LETTER H"},                         // 0x48
        {0x0049, 0x0000, "LATIN CAPITAL LETTER I"},                         // 0x49
        {0x004A, 0x0000, "LATIN CAPITAL LETTER J"},                         // 0x4A
        {0x004B, 0x0000, "LATIN CAPITAL LETTER K"},                         // 0x4B
        {0x004C, 0x0000, "LATIN CAPITAL LETTER L"},                         // 0x4C
        {0x004D, 0x0000, "LATIN CAPITAL LETTER M"},                         // 0x4D
        {0x004E, 0x0000, "LATIN CAPITAL LETTER N"},                         // 0x4E
        {0x004F, 0x0000, "LATIN CAPITAL LETTER O"},                         // 0x4F
        {0x0050, 0x0000, "LATIN CAPITAL LETTER P"},                         // 0x50
        {0x0051, 0x0000, "LATIN CAPITAL LETTER Q"},                         // 0x51
        {0x0052, 0x0000, "LATIN CAPITAL LETTER R"},                         // 0x52
        {0x0053, 0x0000, "LATIN CAPITAL LETTER S"},                         // 0x53
        {0x0054, 0x0000, "LATIN CAPITAL LETTER T"},                         // 0x54
        {0x0055, 0x0000, "LATIN CAPITAL LETTER U"},                         // 0x55
        {0x0056, 0x0000, "LATIN CAPITAL LETTER V"},                         // 0x56
        {0x0057, 0x0000, "LATIN CAPITAL LETTER W"},                         // 0x57
        {0x0058, 0x0000, "LATIN CAPITAL LETTER X"},                         // 0x58
        {0x0059, 0x0000, "LATIN CAPITAL LETTER Y"},                         // 0x59
        {0x005A, 0x0000, "LATIN CAPITAL LETTER Z"},                         // 0x5A
        {0x005B, 0x0000, "LEFT SQUARE BRACKET"},                            // 0x5B
        {0x005C, 0x0000, "REVERSE SOLIDUS"},                                // 0x5C
        {0x005D, 0x0000, "RIGHT SQUARE BRACKET"},                           // 0x5D
        {0x005E, 0x0000, "CIRCUMFLEX ACCENT"},                              // 0x5E
        {0x005F, 0x0000, "LOW LINE"},                                       // 0x5F
        {0x0060, 0x0000, "GRAVE ACCENT"},                                   // 0x60
        {0x0061, 0x0000, "LATIN SMALL LETTER A"},                           // 0x61
        {0x0062, 0x0000, "LATIN SMALL LETTER B"},                           // 0x62
        {0x0063, 0x0000, "LATIN SMALL LETTER C"},                           // 0x63
        {0x0064, 0x0000, "LATIN SMALL LETTER D"},                           // 0x64
        {0x0065, 0x0000, "LATIN SMALL LETTER E"},                           // 0x65
        {0x0066, 0x0000, "LATIN SMALL LETTER F"},                           // 0x66
        {0x0067, 0x0000, "LATIN SMALL LETTER G"},                           // 0x67
        {0x0068, 0x0000, "LATIN SMALL LETTER H"},                           // 0x68
        {0x0069, 0x0000, "LATIN SMALL LETTER I"},                           // 0x69
        {0x006A, 0x0000, "LATIN SMALL LETTER J"},                           // 0x6A
        {0x006B, 0x0000, "LATIN SMALL LETTER K"},                           // 0x6B
        {0x006C, 0x0000, "LATIN SMALL LETTER L"},                           // 0x6C
        {0x006D, 0x0000, "LATIN SMALL LETTER M"},                           // 0x6D
        {0x006E, 0x0000, "LATIN SMALL LETTER N"},                           // 0x6E
        {0x006F, 0x0000, "LATIN SMALL LETTER O"},                           // 0x6F
        {0x0070, 0x0000, "LATIN SMALL LETTER P"},                           // 0x70
        {0x0071, 0x0000, "LATIN SMALL LETTER Q"},                           // 0x71
        {0x0072, 0x0000, "LATIN SMALL LETTER R"},                           // 0x72
        {0x0073, 0x0000, "LATIN SMALL LETTER S"},                           // 0x73
        {0x0074, 0x0000, "LATIN SMALL LETTER T"},                           // 0x74
        {0x0075, 0x0000, "LATIN SMALL LETTER U"},                           // 0x75
        {0x0076, 0x0000, "LATIN SMALL LETTER V"},                           // 0x76
        {0x0077, 0x0000, "LATIN SMALL LETTER W"},                           // 0x77
        {0x0078, 0x0000, "LATIN SMALL LETTER X"},                           // 0x78
        {0x0079, 0x0000, "LATIN SMALL LETTER Y"},                           // 0x79
        {0x007A, 0x0000, "LATIN SMALL LETTER Z"},                           // 0x7A
        {0x007B, 0x0000, "LEFT CURLY BRACKET"},                             // 0x7B
        {0x007C, 0x0000, "VERTICAL LINE"},                                  // 0x7C
        {0x007D, 0x0000, "RIGHT CURLY BRACKET"},                            // 0x7D
        {0x007E, 0x0000, "TILDE"},                                          // 0x7E
        {0x25C6, 0x0000, "BLACK DIAMOND"},                                  // 0x7F
        {0x03B1, 0x0000, "GREEK SMALL LETTER ALPHA"},                       // 0x80
        {0x03B2, 0x0000, "GREEK SMALL LETTER BETA"},                        // 0x81
        {0x0393, 0x0000, "GREEK CAPITAL LETTER GAMMA"},                     // 0x82
        {0x03B3, 0x0000, "GREEK SMALL LETTER GAMMA"},                       // 0x83
        {0x0394, 0x0000, "GREEK CAPITAL LETTER DELTA"},                     // 0x84
        {0x03B4, 0x0000, "GREEK SMALL LETTER DELTA"},                       // 0x85
        {0x03B5, 0x0000, "GREEK SMALL LETTER EPSILON"},                     // 0x86
        {0x03B6, 0x0000, "GREEK SMALL LETTER ZETA"},                        // 0x87
        {0x03B8, 0x0000, "GREEK SMALL LETTER THETA"},                       // 0x88
        {0x03BB, 0x0000, "GREEK SMALL LETTER LAMDA"},                       // 0x89
        {0x03BE, 0x0000, "GREEK SMALL LETTER XI"},                          // 0x8A
        {0x03A0, 0x0000, "GREEK CAPITAL LETTER PI"},                        // 0x8B
        {0x03C0, 0x0000, "GREEK SMALL LETTER PI"},                          // 0x8C
        {0x03C1, 0x0000, "GREEK SMALL LETTER RHO"},                         // 0x8D
        {0x03A3, 0x0000, "GREEK CAPITAL LETTER SIGMA"},                     // 0x8E
        {0x03C3, 0x0000, "GREEK SMALL LETTER SIGMA"},                       // 0x8F
        {0x03C4, 0x0000, "GREEK SMALL LETTER TAU"},                         // 0x90
        {0x03C6, 0x0000, "GREEK SMALL LETTER PHI"},                         // 0x91
        {0x03C8, 0x0000, "GREEK SMALL LETTER PSI"},                         // 0x92
        {0x03A9, 0x0000, "GREEK CAPITAL LETTER OMEGA"},                     // 0x93
        {0x03C9, 0x0000, "GREEK SMALL LETTER OMEGA"},                       // 0x94
        {0x1D5A4, 0x0000, "MATHEMATICAL SANS-SERIF CAPITAL E"},             // 0x95
        {0x212F, 0x0000, "SCRIPT SMALL E"},                                 // 0x96
        {0x1D48A, 0x0000, "MATHEMATICAL BOLD ITALIC SMALL I"},              // 0x97
        {0x02B3, 0x0000, "MODIFIER LETTER SMALL R"},                        // 0x98
        {0x22BA, 0x0000, "INTERCALATE"},                                    // 0x99
        {0x0078, 0x0305, "LATIN SMALL LETTER X + COMBINING OVERLINE"},      // 0x9A
        {0x0079, 0x0305, "LATIN SMALL LETTER Y + COMBINING OVERLINE"},      // 0x9B
        {0x2264, 0x0000, "LESS-THAN OR EQUAL TO"},                          // 0x9C
        {0x2260, 0x0000, "NOT EQUAL TO"},                                   // 0x9D
        {0x2265, 0x0000, "GREATER-THAN OR EQUAL TO"},                       // 0x9E
        {0x2220, 0x0000, "ANGLE"},                                          // 0x9F
        {0x2026, 0x0000, "HORIZONTAL ELLIPSIS"},                            // 0xA0
        {0x00A1, 0x0000, "INVERTED EXCLAMATION MARK"},                      // 0xA1
        {0x00A2, 0x0000, "CENT SIGN"},                                      // 0xA2
        {0x00A3, 0x0000, "POUND SIGN"},                                     // 0xA3
        {0x00A4, 0x0000, "CURRENCY SIGN"},                                  // 0xA4
        {0x00A5, 0x0000, "YEN SIGN"},                                       // 0xA5
        {0x00A6, 0x0000, "BROKEN BAR"},                                     // 0xA6
        {0x00A7, 0x0000, "SECTION SIGN"},                                   // 0xA7
        {0x221A, 0x0000, "SQUARE ROOT"},                                    // 0xA8
        {0x00A9, 0x0000, "COPYRIGHT SIGN"},                                 // 0xA9
        {0x00AA, 0x0000, "SUPERSCRIPT G (GRADIAN MARK)"},                   // 0xAA stand-in
        {0x00AB, 0x0000, "LEFT-POINTING DOUBLE ANGLE QUOTATION MARK"},      // 0xAB
        {0x00AC, 0x0000, "NOT SIGN"},                                       // 0xAC
        {0x2212, 0x0000, "MINUS SIGN"},                                     // 0xAD
        {0x00AE, 0x0000, "REGISTERED SIGN"},                                // 0xAE
        {0x00AF, 0x0000, "MACRON"},                                         // 0xAF
        {0x00B0, 0x0000, "DEGREE SIGN"},                                    // 0xB0
        {0x00B1, 0x0000, "PLUS-MINUS SIGN"},                                // 0xB1
        {0x00B2, 0x0000, "SUPERSCRIPT TWO"},                                // 0xB2
        {0x00B3, 0x0000, "SUPERSCRIPT THREE"},                              // 0xB3
        {0x00B4, 0x0000, "SUPERSCRIPT MINUS ONE"},                          // 0xB4 stand-in
        {0x00B5, 0x0000, "MICRO SIGN"},                                     // 0xB5
        {0x00B6, 0x0000, "PILCROW SIGN"},                                   // 0xB6
        {0x00B7, 0x0000, "MIDDLE DOT"},                                     // 0xB7
        {0x207A, 0x0000, "SUPERSCRIPT PLUS SIGN"},                          // 0xB8
        {0x00B9, 0x0000, "SUPERSCRIPT ONE"},                                // 0xB9
        {0x00BA, 0x0000, "MASCULINE ORDINAL INDICATOR"},                    // 0xBA
        {0x00BB, 0x0000, "RIGHT-POINTING DOUBLE ANGLE QUOTATION MARK"},     // 0xBB
        {0x2202, 0x0000, "PARTIAL DIFFERENTIAL"},                           // 0xBC
        {0x222B, 0x0000, "INTEGRAL"},                                       // 0xBD
        {0x221E, 0x0000, "INFINITY"},                                       // 0xBE
        {0x00BF, 0x0000, "INVERTED QUESTION MARK"},                         // 0xBF
        {0x00C0, 0x0000, "LATIN CAPITAL LETTER A WITH GRAVE"},              // 0xC0
        {0x00C1, 0x0000, "LATIN CAPITAL LETTER A WITH ACUTE"},              // 0xC1
        {0x00C2, 0x0000, "LATIN CAPITAL LETTER A WITH CIRCUMFLEX"},         // 0xC2
        {0x00C3, 0x0000, "LATIN CAPITAL LETTER A WITH TILDE"},              // 0xC3
        {0x00C4, 0x0000, "LATIN CAPITAL LETTER A WITH DIAERESIS"},          // 0xC4
        {0x00C5, 0x0000, "LATIN CAPITAL LETTER A WITH RING ABOVE"},         // 0xC5
        {0x00C6, 0x0000, "LATIN CAPITAL LETTER AE"},                        // 0xC6
        {0x00C7, 0x0000, "LATIN CAPITAL LETTER C WITH CEDILLA"},            // 0xC7
        {0x00C8, 0x0000, "LATIN CAPITAL LETTER E WITH GRAVE"},              // 0xC8
        {0x00C9, 0x0000, "LATIN CAPITAL LETTER E WITH ACUTE"},              // 0xC9
        {0x00CA, 0x0000, "LATIN CAPITAL LETTER E WITH CIRCUMFLEX"},         // 0xCA
        {0x00CB, 0x0000, "LATIN CAPITAL LETTER E WITH DIAERESIS"},          // 0xCB
        {0x00CC, 0x0000, "LATIN CAPITAL LETTER I WITH GRAVE"},              // 0xCC
        {0x00CD, 0x0000, "LATIN CAPITAL LETTER I WITH ACUTE"},              // 0xCD
        {0x00CE, 0x0000, "LATIN CAPITAL LETTER I WITH CIRCUMFLEX"},         // 0xCE
        {0x00CF, 0x0000, "LATIN CAPITAL LETTER I WITH DIAERESIS"},          // 0xCF
        {0x00D0, 0x0000, "LATIN CAPITAL LETTER ETH"},                       // 0xD0
        {0x00D1, 0x0000, "LATIN CAPITAL LETTER N WITH TILDE"},              // 0xD1
        {0x00D2, 0x0000, "LATIN CAPITAL LETTER O WITH GRAVE"},              // 0xD2
        {0x00D3, 0x0000, "LATIN CAPITAL LETTER O WITH ACUTE"},              // 0xD3
        {0x00D4, 0x0000, "LATIN CAPITAL LETTER O WITH CIRCUMFLEX"},         // 0xD4
        {0x00D5, 0x0000, "LATIN CAPITAL LETTER O WITH TILDE"},              // 0xD5
        {0x00D6, 0x0000, "LATIN CAPITAL LETTER O WITH DIAERESIS"},          // 0xD6
        {0x00D7, 0x0000, "MULTIPLICATION SIGN"},                            // 0xD7
        {0x00D8, 0x0000, "LATIN CAPITAL LETTER O WITH STROKE"},             // 0xD8
        {0x00D9, 0x0000, "LATIN CAPITAL LETTER U WITH GRAVE"},              // 0xD9
        {0x00DA, 0x0000, "LATIN CAPITAL LETTER U WITH ACUTE"},              // 0xDA
        {0x00DB, 0x0000, "LATIN CAPITAL LETTER U WITH CIRCUMFLEX"},         // 0xDB
        {0x00DC, 0x0000, "LATIN CAPITAL LETTER U WITH DIAERESIS"},          // 0xDC
        {0x00DD, 0x0000, "LATIN CAPITAL LETTER Y WITH ACUTE"},              // 0xDD
        {0x00DE, 0x0000, "LATIN CAPITAL LETTER THORN"},                     // 0xDE
        {0x00DF, 0x0000, "LATIN SMALL LETTER SHARP S"},                     // 0xDF
        {0x00E0, 0x0000, "LATIN SMALL LETTER A WITH GRAVE"},                // 0xE0
        {0x00E1, 0x0000, "LATIN SMALL LETTER A WITH ACUTE"},                // 0xE1
        {0x00E2, 0x0000, "LATIN SMALL LETTER A WITH CIRCUMFLEX"},           // 0xE2
        {0x00E3, 0x0000, "LATIN SMALL LETTER A WITH TILDE"},                // 0xE3
        {0x00E4, 0x0000, "LATIN SMALL LETTER A WITH DIAERESIS"},            // 0xE4
        {0x00E5, 0x0000, "LATIN SMALL LETTER A WITH RING ABOVE"},           // 0xE5
        {0x00E6, 0x0000, "LATIN SMALL LETTER AE"},                          // 0xE6
        {0x00E7, 0x0000, "LATIN SMALL LETTER C WITH CEDILLA"},              // 0xE7
        {0x00E8, 0x0000, "LATIN SMALL LETTER E WITH GRAVE"},                // 0xE8
        {0x00E9, 0x0000, "LATIN SMALL LETTER E WITH ACUTE"},                // 0xE9
        {0x00EA, 0x0000, "LATIN SMALL LETTER E WITH CIRCUMFLEX"},           // 0xEA
        {0x00EB, 0x0000, "LATIN SMALL LETTER E WITH DIAERESIS"},            // 0xEB
        {0x00EC, 0x0000, "LATIN SMALL LETTER I WITH GRAVE"},                // 0xEC
        {0x00ED, 0x0000, "LATIN SMALL LETTER I WITH ACUTE"},                // 0xED
        {0x00EE, 0x0000, "LATIN SMALL LETTER I WITH CIRCUMFLEX"},           // 0xEE
        {0x00EF, 0x0000, "LATIN SMALL LETTER I WITH DIAERESIS"},            // 0xEF
        {0x00F0, 0x0000, "LATIN SMALL LETTER ETH"},                         // 0xF0
        {0x00F1, 0x0000, "LATIN SMALL LETTER N WITH TILDE"},                // 0xF1
        {0x00F2, 0x0000, "LATIN SMALL LETTER O WITH GRAVE"},                // 0xF2
        {0x00F3, 0x0000, "LATIN SMALL LETTER O WITH ACUTE"},                // 0xF3
        {0x00F4, 0x0000, "LATIN SMALL LETTER O WITH CIRCUMFLEX"},           // 0xF4
        {0x00F5, 0x0000, "LATIN SMALL LETTER O WITH TILDE"},                // 0xF5
        {0x00F6, 0x0000, "LATIN SMALL LETTER O WITH DIAERESIS"},            // 0xF6
        {0x00F7, 0x0000, "DIVISION SIGN"},                                  // 0xF7
        {0x00F8, 0x0000, "LATIN SMALL LETTER O WITH STROKE"},               // 0xF8
        {0x00F9, 0x0000, "LATIN SMALL LETTER U WITH GRAVE"},                // 0xF9
        {0x00FA, 0x0000, "LATIN SMALL LETTER U WITH ACUTE"},                // 0xFA
        {0x00FB, 0x0000, "LATIN SMALL LETTER U WITH CIRCUMFLEX"},           // 0xFB
        {0x00FC, 0x0000, "LATIN SMALL LETTER U WITH DIAERESIS"},            // 0xFC
        {0x00FD, 0x0000, "LATIN SMALL LETTER Y WITH ACUTE"},                // 0xFD
        {0x00FE, 0x0000, "LATIN SMALL LETTER THORN"},                       // 0xFE
        {0x00FF, 0x0000, "LATIN SMALL LETTER Y WITH DIAERESIS"},            // 0xFF
    }};
    // The table itself, not a copy: callers may hold the reference, as decodeCalc does through a
    // whole text. The lookups in CalcCharset.cpp are filled from it once.
    return table;
}

} // namespace drova
