#include "platform/widgets/ChoiceAccessible.h"
#include "platform/widgets/ProgramStyle.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Keep the tests away from the user's own data folder.
    QStandardPaths::setTestModeEnabled(true);
    // Widget tests never need a display, also when the build lists them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vendrako-tests"));
    // The windows are tried in the look the program gives them.
    installProgramStyle();
    installChoiceAccessible();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
