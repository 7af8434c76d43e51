// The work files with fixed names in the work folder: who writes each, who
// reads it. Programs name these files only through this header.
#pragma once

namespace kova::work {

// kovatemp.tmp holds one of four texts at a time, by the moment:
// - the result text of the analyses: written block by block by the analysis
//   programs, shown by the menu's chosen viewer (kovaprin, which may edit it
//   in place) and kept between runs by the menu;
// - the task header of a data hand-over: written by the data transform
//   program (kovadatc, task_header.h), read by the analysis frame, the data
//   input and edit utility (kovaedit) and the data list program (kovaspec);
// - the caption line that the caption writer (kovadore) leaves for the
//   analysis frame;
// - a report or scratch text of the data programs (kovaedit's comparison,
//   the normality check, the clipboard import).
inline constexpr const char kKovaTemp[] = "kovatemp.tmp";
inline constexpr const char* kResultText = kKovaTemp;
inline constexpr const char* kTaskHeader = kKovaTemp;
inline constexpr const char* kCaptionLine = kKovaTemp;
inline constexpr const char* kScratchText = kKovaTemp;

// The values of a data hand-over (kovadatc writes, the task header's readers
// read), and the matrix of the matrix entry (the analyses and kovaedit write
// the task, kovarulo writes the typed values back).
inline constexpr const char kTaskValues[] = "kovatemp.dat";
inline constexpr const char* kEntryValues = kTaskValues;

// The summary text of the current analysis (the analyses write, the frame's
// summary box shows it).
inline constexpr const char kSummaryText[] = "kovatemp.dax";
// The graph picture that an analysis hands to the image viewer.
inline constexpr const char kGraphPicture[] = "kovatemp.bmp";
// The result text's copy for the text file printer (kovaprin writes,
// kovaword reads; the menu's clipboard watch stays off while it is there).
inline constexpr const char kPrinterText[] = "kovatemp.txt";
// Data taken from the clipboard, which the menu's clipboard command deletes.
inline constexpr const char kClipboardCopy[] = "kovatemp.cb";

// The program code that the menu and the analyses hand to the programs they
// start (ProgramCode).
inline constexpr const char kProgramCode[] = "kova.kvb";
// The folder of the last data file (LastFolder): the data programs write,
// every save and open dialog reads it.
inline constexpr const char kLastFolder[] = "kovafile.kvb";
// The menu's printer settings (the menu writes, the frame reads), and the
// menu's choice of the package's own result viewer.
inline constexpr const char kPrinterSettings[] = "kova.prn";
inline constexpr const char kViewerSettings[] = "kovasoft.prn";
// The menu's mark that its clipboard watch is off.
inline constexpr const char kClipboardMark[] = "kovaclip.kvb";

// The data editors' working copy (data_set_files.h) and the backup of its
// previous state.
inline constexpr const char kWorkingHeader[] = "kvtempo.doc";
inline constexpr const char kWorkingValues[] = "kvtempo.txt";
inline constexpr const char kWorkingBackup[] = "kvtempo.tmp";
// The data editor's statistics table of all variables.
inline constexpr const char kStatisticsTable[] = "kovainfo.tmp";
// The values preloaded into the matrix entry (kovaedit writes, kovarulo
// reads).
inline constexpr const char kEntryPreload[] = "kovatevi.tmp";
// The column that the data mover (kovamove) hands back.
inline constexpr const char kMovedColumn[] = "kovastop.tmp";
// The data list program's print buffer.
inline constexpr const char kListPrintBuffer[] = "kovaprin.tmp";
// The adjusted values of the covariance analysis (kovaancv), kept for the
// save of a data set.
inline constexpr const char kAdjustedValues[] = "datakova.tmp";

}  // namespace kova::work
