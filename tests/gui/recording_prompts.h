/*
 * Replaces the installed UserPrompts for its lifetime and puts the previous one back on
 * destruction, so instances must end in reverse order of creation. Messages, questions and
 * captions are appended to public lists. Questions take answers from the queue, and the file
 * dialogs return the preset names.
 */
#pragma once

#include "gui/app/user_prompts.h"

#include <QString>
#include <QStringList>
#include <deque>

namespace orbicle::test {

/// Answers the program's questions from a script and remembers every message shown.
class RecordingPrompts final : public UserPrompts {
  public:
    RecordingPrompts() { previous_ = UserPrompts::install(this); }
    ~RecordingPrompts() override { UserPrompts::install(previous_); }

    void message(QWidget*, const QString& text, const QString& caption, Icon) override {
        messages.append(text);
        captions.append(caption);
    }
    Answer askYesNoCancel(QWidget*, const QString& text, const QString& caption) override {
        questions.append(text);
        captions.append(caption);
        // An exhausted script answers Cancel.
        if (answers.empty())
            return Answer::Cancel;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString openFileName(QWidget*, const QString&, const QString&) override { return fileToOpen; }
    QString saveFileName(QWidget*, const QString&, const QString&,
                         const QString& suggested) override {
        suggestedToSave = suggested;
        return fileToSave;
    }

    QStringList messages;
    QStringList questions;
    QStringList captions;
    std::deque<Answer> answers;
    QString fileToOpen;
    QString fileToSave;
    QString suggestedToSave;

  private:
    UserPrompts* previous_ = nullptr;
};

} // namespace orbicle::test
