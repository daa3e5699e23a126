/*
 * Checks that the intro window stays up when the main window is shown, but hides for a modal
 * dialog and stays hidden afterwards.
 */
#include "mainwindow/windows/uIntro.h"

#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

TEST(Intro, StandsOverTheMainWindowButStepsAsideForAQuestion)
{
    TformIntro intro;
    intro.show();
    QWidget main;
    main.show();
    EXPECT_TRUE(intro.isVisible());

    QDialog question;
    bool introShown = true;
    QTimer::singleShot(0, &question, [&] {
        introShown = intro.isVisible();
        question.accept();
    });
    question.exec();
    EXPECT_FALSE(introShown);
    EXPECT_FALSE(intro.isVisible());
}
