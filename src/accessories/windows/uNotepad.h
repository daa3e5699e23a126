#pragma once

#include <QDialog>
#include <QFont>

#include <functional>
#include <optional>

class LanguageTable;
class MessageTable;
class Prompter;
class QTextEdit;

// The notepad: one formatted note kept in a file of its own, read anew at every show and
// written only when the user asks for it.
class TformNotepad : public QDialog {
    Q_OBJECT
public:
    TformNotepad(const QString &path, const MessageTable &messages, Prompter &prompter,
                 QWidget *parent = nullptr);

    void cmdZavrietfNClick();
    void cmdZarTextfNClick();
    void cmdFontfNClick();
    void cmdVymazatfNClick();

    QTextEdit *editor() const { return richMainfN; }
    // The font dialog: the chosen font, or nothing when it was cancelled.
    std::function<std::optional<QFont>(QWidget *parent, const QFont &current)> chooseFont;

    // The text changed since it was read or written.
    bool NotepadModified = false;

protected:
    void showEvent(QShowEvent *event) override;

public slots:
    void done(int result) override;

private:
    void load();
    void save();
    bool FormCloseQuery();

    QString m_path;
    const MessageTable &m_messages;
    Prompter &m_prompter;
    QTextEdit *richMainfN = nullptr;
};
