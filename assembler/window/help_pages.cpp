/*
 * Holds the fixed texts of the windows: the maker's identity lines, the help pages in tab order,
 * and the two caption builders. The help dialog turns each page into a tab and a read-only text
 * page, and the about box shows the identity lines.
 */
#include "assembler/window/help_pages.h"

#include "assembler/driver.h"

namespace ostrel::window {

// The maker's name appears in the message box title and in FormCaption, as well as in the about
// box.
const char* const kMakerName = "Quenby Tools";
// The street and city lines appear only in the about box, under the maker's name.
const char* const kMakerStreet = "12 Harbour Row";
const char* const kMakerCity = "Westhaven 4021";
// The ownership notice and the credit line fill the about box's lower frame.
const char* const kOwnershipNotice = "Copyright (c) 1996-2026 Quenby Tools";
const char* const kCreditLine = "Windows drawn with the FLTK toolkit.";

// The entry order is the tab order, so entry kFaqPage (6) must stay the FAQ page: the progress
// window's Help button and the help dialog's first display both turn to it. Each caption becomes
// both a tab label and the page's group label.
const HelpPage kHelpPages[kHelpPageCount] = {
    {"Introduction",
     "Welcome to OSTREL, the assembler of this toolchain.\n\n"
     "The assembler's own documentation (source language, directives, options, "
     "listing and error files) comes with the toolchain in its documentation folder.\n\n"
     "The pages of this help:\n"
     "  Selecting a File - naming the source file to assemble.\n"
     "  Setting Options - overriding the settings of the source file.\n"
     "  Extra Options - options that have no control of their own.\n"
     "  Assemble - running the assembly and where the output goes.\n"
     "  Exit - leaving without assembling, and keeping the settings.\n"
     "  FAQ - frequently asked questions.\n"},
    {"Selecting a File",
     "Type the name of the source file into the Source File Name box. A full path "
     "is recommended, so that the file is found wherever OSTREL was started.\n\n"
     "Or press Browse... and pick the file in the file dialog.\n\n"
     "A source file named on OSTREL's command line (for instance by dropping the "
     "file on the program) is assembled at once; the option window is not shown.\n"},
    {"Setting Options",
     "Set an option by clicking it.\n\n"
     "Example: to make the hex file in the INHX32 format, click INHX32 under Hex Output.\n"
     "Example: to see only errors, click Errors Only under Warning Level.\n\n"
     "Every setting other than \"Default\" overrides the setting that the source file "
     "makes itself (for instance with its PROCESSOR, RADIX or ERRORLEVEL directive).\n"},
    {"Extra Options",
     "The Extra Options box takes further command-line options, separated by blanks; "
     "they are added after the options of the window.\n\n"
     "Examples:\n"
     "  /dDEBUG          defines the symbol DEBUG\n"
     "  /dCOUNT=5        defines COUNT with the value 5\n"
     "  /lproject.lst    writes the listing to project.lst\n"},
    {"Assemble",
     "Assemble turns the settings into a command line and assembles the source file. "
     "The status window shows the progress and, at the end, the outcome and the counts "
     "of errors, warnings and messages.\n\n"
     "The output files are written into the source file's directory.\n\n"
     "The program ends when the status window is closed, so check Save Settings on "
     "Exit before assembling if the settings are to be kept.\n"},
    {"Exit",
     "Exit ends the program without assembling.\n\n"
     "With Save Settings on Exit checked, the window's settings are saved to "
     "QUENBY.INI (in the program's directory) after Assemble or Exit, and come back "
     "the next time the program starts.\n"},
    {"FAQ",
     "Q: What does \"Assembler Error.\" mean?\n"
     "A: The assembly was stopped by a fatal condition, such as a source file that "
     "cannot be opened, an illegal option or an internal limit. The message box shown "
     "before it says which.\n\n"
     "Q: How do I correct an illegal option?\n"
     "A: Look at the Extra Options box and the Processor box; remove or correct the "
     "option named in the error message.\n\n"
     "Q: Why do some options have a \"Default\" setting?\n"
     "A: \"Default\" leaves the choice to the source file. Any other setting overrides it.\n\n"
     "Q: Why is no hex file made?\n"
     "A: With Object File checked the assembler writes an object file for the linker "
     "instead; the hex file is made after linking. Nor is a hex file made when the "
     "assembly found errors.\n\n"
     "Q: Why does an old source fail with this version?\n"
     "A: Newer versions check more. Read the error file and correct the lines it names.\n\n"
     "Q: Why is redefining a directive or opcode with EQU an error?\n"
     "A: Directive and instruction names are reserved; choose another name for the symbol.\n\n"
     "Q: Why do register addresses look too large in simulation?\n"
     "A: The simulator shows full register addresses, bank bits included.\n\n"
     "Q: How do I silence the warning about banked registers?\n"
     "A: Put ERRORLEVEL -302 at the start of the source file.\n"},
};

// The version word comes from the driver, so the caption always matches the assembler's own
// version.
std::string ProgressCaption() { return "OSTREL v" + VersionWord(); }

// Adds the maker's name to the progress caption for the option window and the help dialog.
std::string FormCaption() { return ProgressCaption() + " - " + kMakerName; }

}  // namespace ostrel::window
