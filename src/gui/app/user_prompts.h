#pragma once

#include <QString>

class QWidget;

namespace orbicle {

/// Every message box and file-name question of the program goes through this interface, so
/// tests can answer them and see what was shown.
class UserPrompts {
  public:
    enum class Icon { Information, Warning, Critical };
    enum class Answer { Yes, No, Cancel };

    virtual ~UserPrompts() = default;

    virtual void message(QWidget* parent, const QString& text, const QString& caption,
                         Icon icon) = 0;
    virtual Answer askYesNoCancel(QWidget* parent, const QString& text, const QString& caption) = 0;
    /// A question with Yes and No only; unless overridden, asked as the one above with Cancel
    /// taken as No.
    virtual Answer askYesNo(QWidget* parent, const QString& text, const QString& caption);
    /// A file to open; empty when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption,
                                 const QString& filter) = 0;
    /// A file to save to; empty when cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                                 const QString& suggested) = 0;

    /// The prompts in use; the dialog-showing ones unless a test installed others.
    static UserPrompts& current();
    /// Installs other prompts (null restores the dialogs); returns the previous ones.
    static UserPrompts* install(UserPrompts* prompts);
};

/// The prompts that show real dialogs.
class DialogPrompts final : public UserPrompts {
  public:
    void message(QWidget* parent, const QString& text, const QString& caption, Icon icon) override;
    Answer askYesNoCancel(QWidget* parent, const QString& text, const QString& caption) override;
    Answer askYesNo(QWidget* parent, const QString& text, const QString& caption) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& filter,
                         const QString& suggested) override;
};

} // namespace orbicle
