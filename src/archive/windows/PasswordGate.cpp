/*
 * Builds the password rows and runs the tests behind them for the window that owns the gate. OK or
 * Enter goes to the window's own handler, which may hand a test to afterWait; when the timer
 * fires, the test runs and may call testFile, which reports the result and uses up tries. The gate
 * is also an event filter on the window, so a show or hide made by the program drops a pending
 * test and refills the tries before the window's own showEvent runs.
 */
#include "archive/windows/PasswordGate.h"

#include "platform/widgets/FlatButton.h"
#include "platform/widgets/Prompter.h"
#include "state/widgets/Fields.h"
#include "state/widgets/TextValidator.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

QString PasswordRow::entry() const
{
    return Trim(edit->text());
}

PasswordGate::PasswordGate(QDialog &window, Prompter &prompter)
    : QObject(&window), m_window(window), m_prompter(prompter)
{
    m_wait = new QTimer(this);
    m_wait->setSingleShot(true);
    connect(m_wait, &QTimer::timeout, this, [this] {
        // The test is moved out first because stopWaiting clears m_test, and because a test that
        // closes the window brings a Hide event, which would otherwise destroy the function while
        // it runs.
        const std::function<void()> test = std::move(m_test);
        stopWaiting();
        if (test)
            test();
    });
    m_window.installEventFilter(this);
}

QLabel *PasswordGate::addStatusLine(const char *name, const QColor &text)
{
    auto *line = named(new QLabel(&m_window), name);
    line->setAlignment(Qt::AlignCenter);
    line->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    line->setAutoFillBackground(true);
    QPalette face = line->palette();
    face.setColor(QPalette::Window, Qt::black);
    face.setColor(QPalette::WindowText, text);
    line->setPalette(face);
    // The width comes from the window, so the window needs its fixed size before this call: 372
    // wide gives a line of 342.
    line->setGeometry(15, 8, m_window.width() - 30, 24);
    return line;
}

PasswordRow PasswordGate::addRow(QWidget *panel, const char *stem, const char *suffix, QRect label,
                                 QRect edit, Enter enter, std::function<void()> ok)
{
    const QString part = QLatin1String(stem) + QLatin1String(suffix);
    PasswordRow row;
    row.label = new QLabel(panel);
    row.label->setObjectName(QStringLiteral("lbl") + part);
    row.label->setGeometry(label);
    row.edit = new QLineEdit(panel);
    row.edit->setObjectName(QStringLiteral("txt") + part);
    row.edit->setEchoMode(QLineEdit::Password);
    row.edit->setMaxLength(20);
    row.edit->setValidator(new LineSafeValidator(row.edit));
    row.edit->setGeometry(edit);
    row.label->setBuddy(row.edit);
    row.edit->installEventFilter(this);
    row.ok = new FlatButton(QStringLiteral("OK"), panel);
    row.ok->setObjectName(QStringLiteral("cmdOK") + QLatin1String(suffix));
    // QRect::right() is x + width - 1, so 11 leaves a gap of 10: an edit at x 0, 220 wide, puts OK
    // at 230.
    row.ok->setGeometry(edit.right() + 11, edit.y(), 70, edit.height());

    connect(row.ok, &QPushButton::clicked, this, ok);
    connect(row.edit, &QLineEdit::returnPressed, this, [row, enter, ok] {
        // This holds back Enter only; a click on OK runs the handler with an entry of any length,
        // so a handler that needs a minimum checks it itself.
        if (row.entry().size() < 3)
            return;
        if (enter == Enter::FocusesOkFirst)
            row.ok->setFocus();
        ok();
    });
    return row;
}

void PasswordGate::afterWait(const PasswordRow &row, std::function<void()> test)
{
    // The wait makes guessing slow; the window thread never sleeps for it.
    if (m_wait->isActive())
        return;
    if (checkDelayMs <= 0) {
        test();
        return;
    }
    m_waitingOk = row.ok;
    m_waitingOk->setEnabled(false);
    m_test = std::move(test);
    m_wait->start(checkDelayMs);
}

void PasswordGate::stopWaiting()
{
    m_wait->stop();
    m_test = nullptr;
    if (m_waitingOk)
        m_waitingOk->setEnabled(true);
    m_waitingOk = nullptr;
}

ProtectedFileTest PasswordGate::testFile(const PasswordRow &row, const QString &path,
                                         const QString &damagedMessage, const QString &wrongMessage)
{
    ProtectedFileTest test = TestProtectedFile(path, row.edit->text());
    switch (test.result) {
    case ProtectedFileTest::Result::TooShort:
        row.edit->setFocus();
        break;
    case ProtectedFileTest::Result::Unreadable:
        m_prompter.error(&m_window, damagedMessage);
        break;
    case ProtectedFileTest::Result::Wrong:
        m_prompter.error(&m_window, wrongMessage);
        row.edit->setFocus();
        // The tries go 3, 2, 1, 0, so the third wrong password closes the window, after its
        // message was shown.
        if (countWrongTry())
            m_window.reject();
        break;
    case ProtectedFileTest::Result::Right:
        break;
    }
    return test;
}

bool PasswordGate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        // Every showing starts with three tries, and no test waits beyond it.
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
            !event->spontaneous()) {
            // Spontaneous events come from the window system, so minimising and restoring gives no
            // fresh tries.
            stopWaiting();
            restoreTries();
        }
        return false;
    }
    // Passwords hold no blanks: the space key does nothing in a password edit.
    return event->type() == QEvent::KeyPress &&
           static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space;
}
