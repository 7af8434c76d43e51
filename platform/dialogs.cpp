/*
 * Puts questions to the user through Qt dialogs, or takes the answers from a running script. The
 * message box, input box, file and print dialogs each branch on script::active(): the script side
 * calls gui::trace_screens() and then reads the next event, the other side runs a modal Qt dialog
 * on gui::main_window(), and both give the caller the same kind of result. File dialogs trace
 * their request beforehand, the others trace question and outcome afterwards. Text from callers is
 * UTF-8 and passes through to_q on its way into Qt. An application-wide event filter, installed
 * once, hands the keyboard back when a modal window hides.
 */
#include "dialogs.h"

#include "gui_internal.h"
#include "printer.h"
#include "programs.h"
#include "runtime_error.h"
#include "script.h"
#include "trace.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>

#include <cstdio>
#include <filesystem>
#include <map>

namespace kova {

namespace {

// The length is passed explicitly because a string_view need not end in a NUL byte.
QString to_q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

const char* button_set_name(Buttons b)
{
    switch (b) {
    case Buttons::Ok: return "OK";
    case Buttons::OkCancel: return "OK/CANCEL";
    case Buttons::AbortRetryIgnore: return "ABORT/RETRY/IGNORE";
    case Buttons::YesNoCancel: return "YES/NO/CANCEL";
    case Buttons::YesNo: return "YES/NO";
    case Buttons::RetryCancel: return "RETRY/CANCEL";
    }
    return "?";
}

// Indexed by the enumerator's value, so the words must stay in the order of Answer: Retry = 3
// gives "RETRY". They serve both the transcript and the comparison with a script's answer.
const char* answer_name(Answer a)
{
    static const char* names[] = {"OK", "CANCEL", "ABORT", "RETRY", "IGNORE", "YES", "NO"};
    return names[static_cast<int>(a)];
}

const char* icon_name(Icon i)
{
    static const char* names[] = {"none", "stop", "question", "exclamation", "information"};
    return names[static_cast<int>(i)];
}

// The order matters: message_box adds the buttons in this order and, for a set without Cancel,
// takes the last one as the answer for a closed box.
std::vector<Answer> answers_of(Buttons b)
{
    switch (b) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    }
    return {Answer::Ok};
}

Answer scripted_answer(Buttons buttons)
{
    script::Event e = script::next({"answer"}, std::string("a message box answer (") + button_set_name(buttons) + ")");
    // The match is exact, including case, and only against buttons this box has: YES for an
    // OK/CANCEL box goes on to script::fail. No return follows that call, so the function relies
    // on it not coming back.
    for (Answer a : answers_of(buttons))
        if (e.arg == answer_name(a)) return a;
    script::fail("line " + std::to_string(e.line) + ": the box has no button " + e.arg + " (" +
                 button_set_name(buttons) + ")");
}

// "ﾃｷｽﾄ(*.csv);ﾃｷｽﾄ(*.doc)" -> "ﾃｷｽﾄ (*.csv);;ﾃｷｽﾄ (*.doc)"
QString qt_filters(std::string_view filters)
{
    QStringList out;
    for (const QString& entry : to_q(filters).split(';', Qt::SkipEmptyParts)) {
        // For "ﾃｷｽﾄ(*.csv)" open is 4, so the label is the first four characters and the pattern
        // "*.csv" without its closing bracket. An entry without a bracket, such as "*.csv", serves
        // as both label and pattern: "*.csv (*.csv)".
        int open = entry.indexOf('(');
        QString label = open > 0 ? entry.left(open) : entry;
        QString pattern = open >= 0 ? entry.mid(open + 1).chopped(entry.endsWith(')') ? 1 : 0) : entry;
        out << label + " (" + pattern + ")";
    }
    return out.join(";;");
}

// The package's own data set header (.doc) under its own type name in the
// dialog's list, in place of the desktop's name for another program's
// documents; folders and other files by Japanese names.
class FileTypes : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        if (info.isFile() && info.suffix().compare("doc", Qt::CaseInsensitive) == 0) return "KOVA用データファイル";
        // Japanese names also where the distribution's translations have none.
        if (info.isDir()) return "フォルダー";
        // The suffix is what follows the last dot, so "a.tar.gz" shows as "GZ ファイル".
        if (info.isFile()) return info.suffix().isEmpty() ? "ファイル" : info.suffix().toUpper() + " ファイル";
        return QFileIconProvider::type(info);
    }
};

// The extension of a filter entry "label (*.ext)", or "" for one that names
// no single extension ("*.*", several patterns).
QString filter_extension(const QString& entry)
{
    // The excluded characters keep out wildcards, a second dot and a second pattern: "(*.csv)"
    // gives "csv", while "(*.*)" and "(*.csv *.txt)" give nothing. The pattern is anchored at the
    // end, so brackets earlier in the label do no harm.
    static const QRegularExpression single(R"(\(\*\.([^*?.()\s;]+)\)$)");
    QRegularExpressionMatch m = single.match(entry);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The file dialog, whose save form gives a name typed without an extension
// the chosen type's before it looks whether the file exists.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override
    {
        // The object name that Qt's own file dialog gives its name field. If no such child is
        // found, the name is left as typed.
        auto* name = findChild<QLineEdit*>("fileNameEdit");
        QString ext = filter_extension(selectedNameFilter());
        if (acceptMode() == AcceptSave && name && !ext.isEmpty()) {
            QString typed = name->text().trimmed();
            QFileInfo info(directory(), typed);
            // With "(*.csv)" chosen, "report" becomes "report.csv" and "report.txt" stays. A
            // folder's name is left alone so that confirming it can still open the folder. The
            // text has to change before the base accept(), which reads the field and asks about
            // replacing a file.
            if (!typed.isEmpty() && info.suffix().isEmpty() && !info.isDir()) name->setText(typed + "." + ext);
        }
        QFileDialog::accept();
    }
};

// The dialog's list in the package's language whatever the user's locale:
// sizes and dates as Japanese writes them ("2026/02/03 9:05").
class JapaneseColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        // In QFileSystemModel column 1 is the size and column 3 the date. Other columns, and other
        // roles such as icons and alignment, pass through unchanged.
        if (role != Qt::DisplayRole || !files || (index.column() != 1 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        // The file model's own functions accept only its own indexes, not those of this proxy.
        const QModelIndex at = mapToSource(index);
        static const QLocale japanese(QLocale::Japanese, QLocale::Japan);
        if (index.column() == 3) return japanese.toString(files->lastModified(at), "yyyy/MM/dd H:mm");
        if (files->isDir(at)) return QString();
        // The traditional format steps by 1024, here with one decimal: 1536 bytes show as 1.5 of
        // the first larger unit.
        return japanese.formattedDataSize(files->size(at), 1, QLocale::DataSizeTraditionalFormat);
    }
};

// Wide enough to show a long name beside its size, type and date.
void make_room(QFileDialog& dialog)
{
    // The two numbers are lower limits: a size hint of 700 by 500 gives 820 by 500.
    dialog.resize(std::max(dialog.sizeHint().width(), 820), std::max(dialog.sizeHint().height(), 460));
    if (auto* list = dialog.findChild<QTreeView*>("treeView")) {
        list->header()->resizeSection(0, 330);
        list->header()->resizeSection(3, 130);
    }
}

// Shared body of the open and the save dialog. A scripted path is returned just as the script
// gives it, with no check here that it exists or that it fits the filters.
std::string file_dialog(bool save, std::string_view title, std::string_view filters, std::string_view initial)
{
    if (tracing())
        trace_line(std::string(save ? "save-dialog" : "open-dialog") + " \"" + std::string(title) + "\" \"" +
                   std::string(filters) + "\" \"" + std::string(initial) + "\"");
    if (script::active()) {
        gui::trace_screens();
        script::Event e = script::next({"file", "file-cancel"}, "a file dialog answer");
        return e.command == "file-cancel" ? kCancelled : e.arg;
    }
    namespace fs = std::filesystem;
    std::string dir(initial), name;
    if (!dir.empty() && !fs::is_directory(dir)) {
        fs::path p(dir);
        name = p.filename().string();
        dir = p.parent_path().string();
        if (name.find('*') != std::string::npos) name.clear();
    }
    FileDialog dialog(gui::main_window(), to_q(title), to_q(dir), qt_filters(filters));
    // The name completion, the icon provider, the proxy model and the column widths act on Qt's
    // own widgets, which a native dialog would not have. It is therefore set before them.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The dialog does not take ownership of the provider, so a static one outlives each dialog
    // that uses it.
    static FileTypes types;
    dialog.setIconProvider(&types);
    dialog.setProxyModel(new JapaneseColumns(&dialog));
    make_room(dialog);
    if (!name.empty()) dialog.selectFile(to_q(name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return kCancelled;
    return dialog.selectedFiles().first().toStdString();
}

// Gives the keyboard back, when a modal dialog closes, to the window and
// the control that had it when the dialog opened (a form, or a dialog under
// a box that it opened itself, as the file dialog's "not found" box). A
// dialog that opens before its program's window has had the keyboard (an
// open dialog at a program's start) gives it to the window it belongs to.
// Without a window manager nothing else does: the next typed text would go
// nowhere.
class FocusAfterDialogs : public QObject {
protected:
    // Installed on the application, so it sees the events of every object and narrows them to
    // modal windows being shown or hidden. It returns false on each path, so it only observes and
    // the event still reaches its target.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show && e->type() != QEvent::Hide) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isWindow() || !w->isModal()) return false;
        if (e->type() == QEvent::Show) {
            openers_[w] = opener_of(w);
            return false;
        }
        auto it = openers_.find(w);
        if (it == openers_.end()) return false;
        // Copied first because erasing the entry invalidates the iterator, and the entry is gone
        // before focus changes set off further events.
        Opener back = it->second;
        openers_.erase(it);
        give_back(back, w);
        return false;
    }

private:
    struct Opener {
        // QPointer turns null when its widget is destroyed, so a window or control deleted while
        // the dialog was open is noticed in give_back.
        QPointer<QWidget> window, control;
    };

    // Prefers the active window. If there is none, or it is already the dialog itself, the window
    // of the dialog's parent stands in, or the main window when it has no parent.
    static Opener opener_of(QWidget* dialog)
    {
        QWidget* window = QApplication::activeWindow();
        if (!window || window == dialog) {
            QWidget* parent = dialog->parentWidget();
            window = parent ? parent->window() : gui::main_window();
        }
        QWidget* control = QApplication::focusWidget();
        // The focused widget may be missing or lie in another window; the chosen window then
        // supplies the child that last had its focus.
        if (window && (!control || control->window() != window)) control = window->focusWidget();
        return {window, control};
    }

    static void give_back(const Opener& back, QWidget* dialog)
    {
        if (!back.window || !back.window->isVisible() || back.window == dialog) return;
        if (back.window->testAttribute(Qt::WA_DontShowOnScreen)) return;  // headless
        gui::take_keyboard(back.window);
        QApplication::setActiveWindow(back.window);
        // The control must still be visible and in the same window, as it may have been hidden or
        // moved meanwhile. Otherwise only the window is activated.
        if (back.control && back.control->isVisible() && back.control->window() == back.window)
            back.control->setFocus(Qt::ActiveWindowFocusReason);
    }

    // One entry per open modal window, so nested dialogs each find their own opener.
    std::map<QObject*, Opener> openers_;
};

// A box is at least as wide as its caption in the title bar (a bold face of
// the box's font, with room for the bar's buttons), so that a caption that
// carries a result shows it whole.
int title_room(const QWidget& box)
{
    QFont bold = box.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 150;
}

// Without a window manager a window has no title bar: a caption that may
// carry a result (an outlier count) heads the box's text instead.
QString with_caption(std::string_view caption, std::string_view text)
{
    if (caption.empty() || gui::window_manager_running()) return to_q(text);
    return to_q(caption) + "\n\n" + to_q(text);
}

// QMessageBox sets its own size from its layout, so a plain resize would not last. An empty spacer
// in a new row across all columns forces the width from inside the layout. The caption must be set
// before this call, because the width is measured from it.
void fit_title(QMessageBox& box)
{
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(title_room(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                      1, grid->columnCount());
}

}  // namespace

// Needs an existing QApplication. Later calls do nothing, so only one filter is ever installed.
void gui::return_focus_after_dialogs()
{
    static FocusAfterDialogs* filter = nullptr;
    if (filter) return;
    filter = new FocusAfterDialogs;
    QApplication::instance()->installEventFilter(filter);
}

Answer message_box(std::string_view text, Buttons buttons, Icon icon, std::string_view caption)
{
    Answer a;
    if (script::active()) {
        gui::trace_screens();
        a = scripted_answer(buttons);
    } else {
        QMessageBox box(gui::main_window());
        box.setWindowTitle(to_q(caption));
        box.setText(with_caption(caption, text));
        // Indexed by Icon's value, so it must keep that enumeration's order; the table of standard
        // buttons below depends on Answer in the same way.
        static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Question,
                                                  QMessageBox::Warning, QMessageBox::Information};
        box.setIcon(icons[static_cast<int>(icon)]);
        std::map<QAbstractButton*, Answer> by_button;
        static const QMessageBox::StandardButton standard[] = {QMessageBox::Ok,    QMessageBox::Cancel, QMessageBox::Abort,
                                                               QMessageBox::Retry, QMessageBox::Ignore, QMessageBox::Yes,
                                                               QMessageBox::No};
        std::vector<Answer> set = answers_of(buttons);
        for (Answer ans : set) by_button[static_cast<QAbstractButton*>(box.addButton(standard[static_cast<int>(ans)]))] = ans;
        // The answer for a box closed without a button: YES/NO/CANCEL gives Cancel, YES/NO gives
        // No, ABORT/RETRY/IGNORE gives Ignore, and OK alone gives Ok.
        Answer escape = set.size() == 1 ? set[0] : set.back() == Answer::Cancel ? Answer::Cancel : set.back();
        for (auto& [b, ans] : by_button)
            if (ans == escape) box.setEscapeButton(b);
        fit_title(box);
        box.exec();
        auto it = by_button.find(box.clickedButton());
        // clickedButton() is null or unknown to the map if no button of the set was pressed, and
        // the escape answer then applies.
        a = it == by_button.end() ? escape : it->second;
    }
    mark_text_read();
    trace_line("msgbox \"" + std::string(caption) + "\" \"" + std::string(text) + "\" " + button_set_name(buttons) +
               " " + icon_name(icon) + " -> " + answer_name(a));
    return a;
}

std::string input_box(std::string_view prompt, std::string_view title, std::string_view default_text)
{
    std::string result;
    if (script::active()) {
        gui::trace_screens();
        script::Event e = script::next({"input", "input-cancel"}, "an input box answer");
        result = e.command == "input-cancel" ? kCancelled : e.arg;
    } else {
        QInputDialog box(gui::main_window());
        box.setWindowTitle(to_q(title));
        box.setLabelText(with_caption(title, prompt));
        box.setTextValue(to_q(default_text));
        // The box's field takes its input-method hints from the box.
        gui::apply_ime_mode(&box, gui::ime_mode());
        if (auto* field = box.findChild<QLineEdit*>()) gui::apply_ime_mode(field, gui::ime_mode());
        box.resize(std::max(box.sizeHint().width(), title_room(box)), box.sizeHint().height());
        const bool ok = box.exec() == QDialog::Accepted;
        // Confirming an empty field gives an empty string, which callers can tell from kCancelled.
        result = ok ? box.textValue().toStdString() : kCancelled;
    }
    mark_text_read();
    trace_line("inputbox \"" + std::string(title) + "\" \"" + std::string(prompt) + "\" \"" + std::string(default_text) +
               "\" -> " + (result == kCancelled ? "cancel" : "\"" + result + "\""));
    return result;
}

std::string open_file_dialog(std::string_view title, std::string_view filters, std::string_view initial)
{
    return file_dialog(false, title, filters, initial);
}

std::string save_file_dialog(std::string_view title, std::string_view filters, std::string_view initial)
{
    return file_dialog(true, title, filters, initial);
}

namespace {

// "print OK", "print CANCEL", "print OK 2 3" or "print OK PAGES 2 3".
bool scripted_print_answer(PageRange& range, int min_page, int max_page)
{
    script::Event e = script::next({"print"}, "a print dialog answer");
    char answer[16] = {}, word[16] = {};
    int from = 0, to = 0;
    std::string arg = e.arg;
    // Removes six of the seven matched characters and leaves the last space as separator: "OK
    // PAGES 2 3" becomes "OK 2 3".
    if (arg.find(" PAGES ") != std::string::npos) arg.erase(arg.find(" PAGES "), 6);
    // The fourth field exists only to catch surplus words: "OK 2 3 x" counts 4 and is refused, as
    // is "OK 2" with 2. The widths of 15 leave room for the closing NUL in the 16-byte arrays.
    int n = std::sscanf(arg.c_str(), "%15s %d %d %15s", answer, &from, &to, word);
    std::string a = answer;
    if ((a != "OK" && a != "CANCEL") || (n != 1 && n != 3) || (n == 3 && a != "OK"))
        script::fail("line " + std::to_string(e.line) + ": a print dialog takes OK, CANCEL or OK FROM TO");
    if (n == 3) {
        // With pages 1 to 5 offered, 2 3 passes, while 3 2 and 4 6 fail. When no pages are
        // offered, a range is refused altogether.
        if (max_page <= 0 || from < min_page || to > max_page || from > to)
            script::fail("line " + std::to_string(e.line) + ": the dialog offers pages " + std::to_string(min_page) + " to " +
                         std::to_string(max_page));
        range = {from, to};
    }
    return a == "OK";
}

}  // namespace

bool print_dialog(int from_page, int to_page, PageRange* chosen)
{
    // A to_page of 0 or less means that no pages are offered, and the range stays 0 to 0.
    // Otherwise the first page is at least 1: from 0 to 5 is offered as 1 to 5.
    int min_page = to_page > 0 ? std::max(1, from_page) : 0;
    PageRange range{min_page, to_page > 0 ? to_page : 0};
    bool ok;
    if (script::active()) {
        gui::trace_screens();
        ok = scripted_print_answer(range, min_page, to_page);
    } else {
        gui::prepare_dialog_printer();
        QPrinter& printer = gui::dialog_printer();
        QPrintDialog dialog(&printer, gui::main_window());
        if (to_page > 0) {
            dialog.setMinMax(min_page, to_page);
            printer.setFromTo(min_page, to_page);
            // The dialog starts on all pages with the range already filled in, so the result is
            // narrowed only if the user switches to a page range.
            printer.setPrintRange(QPrinter::AllPages);
        }
        ok = dialog.exec() == QDialog::Accepted;
        if (ok) gui::remember_dialog_choice();
        if (ok && to_page > 0 && printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0)
            range = {std::max(min_page, printer.fromPage()), std::min(to_page, printer.toPage())};
    }
    std::string pages;
    if (ok && to_page > 0) pages = " pages " + std::to_string(range.from) + "-" + std::to_string(range.to);
    trace_line(std::string("print-dialog -> ") + (ok ? "OK" : "CANCEL") + pages);
    // A cancelled dialog leaves 0 to 0 here, and so does a confirmed one without pages, so callers
    // must go by the return value.
    if (chosen) *chosen = ok ? range : PageRange{};
    return ok;
}

bool start_or_report(std::string_view name, std::string_view args, int window_mode, std::string_view caption)
{
    try {
        start_program(name, args, window_mode, false);
        // Only RunTimeError is turned into the message and false; other exceptions pass on to the
        // caller.
        return true;
    } catch (const RunTimeError&) {
        report_start_failure(name, caption);
        return false;
    }
}

void report_start_failure(std::string_view name, std::string_view caption)
{
    // An ordinary message box, so it holds the caller until it is closed, and under a script it
    // uses up one "answer" event, which must be OK.
    message_box(std::string(name) + " を起動できません", Buttons::Ok, Icon::Stop, caption);
}

bool clipboard_has_text()
{
    // Runs before the read so that text supplied by a script is what the clipboard then yields. An
    // empty text counts as no text.
    gui::take_scripted_clipboard();
    return !QGuiApplication::clipboard()->text().isEmpty();
}

std::string clipboard_text()
{
    gui::take_scripted_clipboard();
    return QGuiApplication::clipboard()->text().toStdString();
}
void set_clipboard_text(std::string_view text) { QGuiApplication::clipboard()->setText(to_q(text)); }
void clear_clipboard()
{
    // Clearing leaves a line in the transcript, unlike set_clipboard_text.
    trace_line("clipboard cleared");
    QGuiApplication::clipboard()->clear();
}

}  // namespace kova
