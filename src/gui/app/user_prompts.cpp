/*
 * Routes message boxes, yes/no questions and file-name questions either to real Qt dialogs or to a
 * replacement that a test installs. A file-scope pointer holds the installed prompts. current()
 * falls back to one function-local DialogPrompts while that pointer is null. install() swaps the
 * pointer and returns the old one, so a caller can put it back afterwards.
 */
#include "gui/app/user_prompts.h"

#include <QFileDialog>
#include <QMessageBox>

namespace orbicle {

namespace {

// The static is built on first use and then lives for the rest of the program.
DialogPrompts& dialogPrompts() {
    static DialogPrompts prompts;
    return prompts;
}

// Not owned here: install() only stores the pointer, and null means the dialogs are used.
UserPrompts* installed = nullptr;

QMessageBox::Icon toBoxIcon(UserPrompts::Icon icon) {
    switch (icon) {
    case UserPrompts::Icon::Information:
        return QMessageBox::Information;
    case UserPrompts::Icon::Warning:
        return QMessageBox::Warning;
    case UserPrompts::Icon::Critical:
        return QMessageBox::Critical;
    }
    // Reached only if icon holds a value outside the three enumerators.
    return QMessageBox::NoIcon;
}

} // namespace

UserPrompts& UserPrompts::current() {
    return installed ? *installed : dialogPrompts();
}

UserPrompts::Answer UserPrompts::askYesNo(QWidget* parent, const QString& text,
                                          const QString& caption) {
    const Answer answer = askYesNoCancel(parent, text, caption);
    // Cancel folds into No, so callers of this question see only Yes or No.
    return answer == Answer::Yes ? Answer::Yes : Answer::No;
}

UserPrompts* UserPrompts::install(UserPrompts* prompts) {
    UserPrompts* previous = installed;
    installed = prompts;
    return previous;
}

void DialogPrompts::message(QWidget* parent, const QString& text, const QString& caption,
                            Icon icon) {
    QMessageBox box(toBoxIcon(icon), caption, text, QMessageBox::Ok, parent);
    box.exec();
}

UserPrompts::Answer DialogPrompts::askYesNoCancel(QWidget* parent, const QString& text,
                                                  const QString& caption) {
    // Yes is the default button, so pressing Enter answers Yes.
    const auto button = QMessageBox::question(
        parent, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        QMessageBox::Yes);
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    if (button == QMessageBox::No)
        return Answer::No;
    // Any other button, Cancel included, counts as Cancel.
    return Answer::Cancel;
}

// Overridden so the box shows only two buttons, not the three that the base version's call to
// askYesNoCancel would show.
UserPrompts::Answer DialogPrompts::askYesNo(QWidget* parent, const QString& text,
                                            const QString& caption) {
    const auto button = QMessageBox::question(parent, caption, text,
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return button == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString DialogPrompts::openFileName(QWidget* parent, const QString& caption,
                                    const QString& filter) {
    // No starting directory is given; Qt returns an empty string when the user cancels.
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

QString DialogPrompts::saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                                    const QString& suggested) {
    // The suggested name is passed as the dialog's starting path, so it appears preselected.
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

} // namespace orbicle
