#include "platform/widgets/ChoiceAccessible.h"
#include "platform/widgets/PopupKeys.h"
#include "platform/widgets/ProgramStyle.h"
#include "platform/widgets/SizeAcrossScreens.h"
#include "support/TestHome.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    const TestHome home;
    // Widget tests never need a display, also when the build lists them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vendrako-tests"));
    // The windows are tried in the look the program gives them.
    installProgramStyle();
    installChoiceAccessible();
    installPopupKeys();
    installSizeAcrossScreens();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
