#include "platform/widgets/FlatButton.h"

#include "platform/Pictures.h"
#include "support/ShownPictures.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

TEST(FlatButton, TheFocusedButtonIsFramed)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *ok = new FlatButton(QStringLiteral("OK"), &window);
    auto *cancel = new FlatButton(QStringLiteral("OK"), &window);
    layout->addWidget(ok);
    layout->addWidget(cancel);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ok->setFocus();
    ASSERT_TRUE(ok->hasFocus());

    const QImage focused = ok->grab().toImage();
    const QImage plain = cancel->grab().toImage();
    ASSERT_EQ(focused.size(), plain.size());
    // The two differ along a dotted line a little inside the edge, and nowhere outside it.
    int framed = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            const bool inside =
                x >= 3 && y >= 3 && x < focused.width() - 3 && y < focused.height() - 3;
            if (!inside) {
                EXPECT_EQ(focused.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
            }
        }
        framed += focused.pixel(3, y) != plain.pixel(3, y) ? 1 : 0;
    }
    EXPECT_GT(framed, focused.height() / 4);
}

// A picture on a button, enabled or not, follows its window from a monitor onto a laptop's screen
// of twice the scale and back (the test runs on two such screens).
TEST(FlatButton, DrawsItsPictureForItsScreenOnScreensOfTwoScales)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    QList<FlatButton *> buttons;
    for (const bool enabled : {true, false}) {
        auto *button = new FlatButton(QStringLiteral("OK"), &window);
        button->setObjectName(enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"));
        button->setIcon(picture("lock"));
        button->setIconSize(QSize(24, 24));
        button->setEnabled(enabled);
        layout->addWidget(button);
        buttons.append(button);
    }
    onScreensOfTwoScales(&window, [&buttons] {
        for (FlatButton *button : buttons)
            expectPictureShownAt(button, QSize(24, 24));
    });
}
