#include "archive/windows/PasswordCheck.h"

#include "platform/widgets/Prompter.h"

#include <QLineEdit>

ProtectedFileTest checkFilePassword(QWidget *window, Prompter &prompter, QLineEdit *edit,
                                    const QString &path, const QString &damagedMessage,
                                    const QString &wrongMessage)
{
    ProtectedFileTest test = TestProtectedFile(path, edit->text());
    switch (test.result) {
    case ProtectedFileTest::Result::TooShort:
        edit->setFocus();
        break;
    case ProtectedFileTest::Result::Unreadable:
        prompter.error(window, damagedMessage);
        break;
    case ProtectedFileTest::Result::Wrong:
        prompter.error(window, wrongMessage);
        edit->setFocus();
        break;
    case ProtectedFileTest::Result::Right:
        break;
    }
    return test;
}
