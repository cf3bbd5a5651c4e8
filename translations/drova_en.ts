<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>drova::BookCommands</name>
    <message numerus="yes">
        <source>Imported %1: %n chapter(s), %2 lines</source>
        <translation>
            <numerusform>Imported %1: %n chapter, %2 lines</numerusform>
            <numerusform>Imported %1: %n chapters, %2 lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter(s), %1 lines</source>
        <translation>
            <numerusform>%n chapter, %1 lines</numerusform>
            <numerusform>%n chapters, %1 lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s), saved beside the text: %1</source>
        <translation>
            <numerusform>%n picture, saved beside the text: %1</numerusform>
            <numerusform>%n pictures, saved beside the text: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>drova::CalculatorPane</name>
    <message numerus="yes">
        <source>The %1 holds %n variable(s).</source>
        <translation>
            <numerusform>The %1 holds %n variable.</numerusform>
            <numerusform>The %1 holds %n variables.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>drova::EditCommands</name>
    <message numerus="yes">
        <source>%n replaced</source>
        <translation>
            <numerusform>%n replaced</numerusform>
            <numerusform>%n replaced</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>drova::FileCommands</name>
    <message numerus="yes">
        <source>%n line(s) carried a command mark of the calculator&apos;s own editor. They were imported as ordinary text lines, and export writes them as ordinary lines.</source>
        <translation>
            <numerusform>%n line carried a command mark of the calculator&apos;s own editor. It was imported as an ordinary text line, and export writes it as an ordinary line.</numerusform>
            <numerusform>%n lines carried a command mark of the calculator&apos;s own editor. They were imported as ordinary text lines, and export writes them as ordinary lines.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>drova::MainWindow</name>
    <message numerus="yes">
        <source>%n character(s) without a calculator code were made plain</source>
        <translation>
            <numerusform>%n character without a calculator code was made plain</numerusform>
            <numerusform>%n characters without a calculator code were made plain</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>drova::ProblemsCommands</name>
    <message numerus="yes">
        <source>... and %n more problem(s)</source>
        <translation>
            <numerusform>... and %n more problem</numerusform>
            <numerusform>... and %n more problems</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problem</numerusform>
            <numerusform>%n problems</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) in %1</source>
        <translation>
            <numerusform>%n problem in %1</numerusform>
            <numerusform>%n problems in %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>drova::SendCommands</name>
    <message numerus="yes">
        <source>The calculator holds %n variable(s) of these names already: %1. Sending replaces them, and what they hold on the calculator is lost.</source>
        <translation>
            <numerusform>The calculator holds a variable of this name already: %1. Sending replaces it, and what it holds on the calculator is lost.</numerusform>
            <numerusform>The calculator holds %n variables of these names already: %1. Sending replaces them, and what they hold on the calculator is lost.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>drova::SplitOfferDialog</name>
    <message numerus="yes">
        <source>Split into %n parts</source>
        <translation>
            <numerusform>Split into %n part</numerusform>
            <numerusform>Split into %n parts</numerusform>
        </translation>
    </message>
</context>
</TS>
