#pragma once

#include "archive/uZu_Universal_Unit.h"

#include <QObject>
#include <QRect>

#include <functional>

class FlatButton;
class Prompter;
class QColor;
class QDialog;
class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

// One password row: its label, the edit that shows a star for every character, and its OK.
struct PasswordRow {
    QLabel *label = nullptr;
    QLineEdit *edit = nullptr;
    FlatButton *ok = nullptr;

    // What was typed, trimmed: every length test and comparison takes this.
    QString entry() const;
};

// What the three password windows share: their password rows, the status line, the wait before
// a password is tested, the tries of one showing and the edits that take no blank. Each window
// keeps its texts and what a right or wrong password does.
class PasswordGate : public QObject {
    Q_OBJECT
public:
    enum class Enter {
        PressesOk,      // Enter presses OK where the focus is
        FocusesOkFirst, // Enter moves the focus to OK, then presses it
    };

    PasswordGate(QDialog &window, Prompter &prompter);

    // The wait before a password is tested; tests set 0.
    int checkDelayMs = 500;

    // The status line across the top of the window, on a dark face of its own so that it reads
    // over the wave in every style.
    QLabel *addStatusLine(const char *name, const QColor &text);
    // A row in `panel`, its parts named from the form ("lbl" + stem + suffix, "txt" + stem +
    // suffix, "cmdOK" + suffix), OK beside the edit. Enter presses OK once the entry is long
    // enough to test; `ok` runs on either.
    PasswordRow addRow(QWidget *panel, const char *stem, const char *suffix, QRect label,
                       QRect edit, Enter enter, std::function<void()> ok);

    // Runs `test` after the wait, with the row's OK disabled meanwhile. One try at a time: a
    // second OK or Enter while waiting is no further try, and a window closed meanwhile tests
    // nothing.
    void afterWait(const PasswordRow &row, std::function<void()> test);

    // The password test of a protected file, with the row's entry. An entry too short to test
    // only takes the focus back; a file that cannot be read shows `damagedMessage`, a wrong
    // password `wrongMessage`, each in an error box, and a wrong one uses a try (the last closes
    // the window). The window keeps the content of a right one.
    ProtectedFileTest testFile(const PasswordRow &row, const QString &path,
                               const QString &damagedMessage, const QString &wrongMessage);

    int tries() const { return m_tries; }
    // Three tries again; so every showing starts.
    void restoreTries() { m_tries = 3; }
    // One try used; true when none is left.
    bool countWrongTry() { return --m_tries <= 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stopWaiting();

    QDialog &m_window;
    Prompter &m_prompter;
    QTimer *m_wait = nullptr;
    FlatButton *m_waitingOk = nullptr;
    std::function<void()> m_test;
    int m_tries = 3;
};
