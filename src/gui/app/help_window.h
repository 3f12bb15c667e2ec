#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace orbicle {

/// The program's help: HTML pages built into the program, shown in one help window, opened
/// at the index or at the topic of a command id.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    static void showIndex();
    static void showContext(int commandId);
    static void showUsingHelp();
    /// Closes the help window when help was used.
    static void closeIfUsed();
    static bool wasUsed();
    /// The window, when it was opened.
    static HelpWindow* instance();

    /// The page and anchor of a command's topic.
    static QUrl topicUrl(int commandId);
    static QUrl indexUrl();

    QUrl currentUrl() const;

  private:
    HelpWindow();
    static void showUrl(const QUrl& url);

    QTextBrowser* browser_;
};

} // namespace orbicle
