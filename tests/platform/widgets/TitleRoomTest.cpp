#include "platform/widgets/TitleRoom.h"

#include <QApplication>
#include <QPushButton>
#include <QResizeEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *name;
    bool fixed;
    // The window's own width, set by the window, over the room its title needs.
    int overTitle;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

// The sizes the window system gives the window.
class GivenSizes : public QObject {
public:
    explicit GivenSizes(QWidget *window) { window->installEventFilter(this); }
    QList<QSize> sizes;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && event->spontaneous())
            sizes << static_cast<QResizeEvent *>(event)->size();
        return false;
    }
};

class TitleRoomGiven : public ::testing::TestWithParam<Case> {};

} // namespace

// A window keeps the width it set, or the room of its title where that is wider, also after
// the window system gave it another width it never asked for: Qt's X plugin gives a window half
// its width on a screen of twice the scale. A shorter title then gives it its own width back.
TEST_P(TitleRoomGiven, AWidthTheWindowSystemGaveChangesNotItsOwn)
{
    const Case c = GetParam();
    QWidget window(nullptr, Qt::Window);
    window.setWindowTitle(QStringLiteral("A window of the program with a title"));
    keepTitleRoom(&window);
    const int room = titleRoom(&window);
    const int own = room + c.overTitle;
    if (c.fixed)
        window.setFixedSize(own, 200);
    else
        window.setMinimumSize(own, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int kept = std::max(own, room);
    ASSERT_EQ(window.minimumWidth(), kept);

    // Through the platform's window, as the window system resizes it: past the widget's limits.
    const GivenSizes platform(&window);
    const QSize given(kept / 2, 100);
    window.windowHandle()->resize(given);
    ASSERT_TRUE(QTest::qWaitFor([&] { return platform.sizes.contains(given); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.minimumWidth(), kept);
    EXPECT_EQ(window.maximumWidth(), c.fixed ? kept : QWIDGETSIZE_MAX);

    window.setWindowTitle(QStringLiteral("A"));
    EXPECT_EQ(window.minimumWidth(), own);
    EXPECT_EQ(window.maximumWidth(), c.fixed ? own : QWIDGETSIZE_MAX);
}

INSTANTIATE_TEST_SUITE_P(TitleRoom, TitleRoomGiven,
                         ::testing::Values(Case{"FixedWiderThanItsTitle", true, 100},
                                           Case{"FixedWidenedForItsTitle", true, -60},
                                           Case{"ResizableWiderThanItsTitle", false, 100},
                                           Case{"ResizableWidenedForItsTitle", false, -60}),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(info.param.name);
                         });

// A window whose layout fixes its size, widened for its title as it is shown, lays its parts out
// at the width it is shown at, not at the narrower one its layout gave it.
TEST(TitleRoom, AWindowWidenedAsItIsShownLaysItsPartsOutAtItsWidth)
{
    QWidget window(nullptr, Qt::Window);
    auto *column = new QVBoxLayout(&window);
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto *part = new QPushButton(QStringLiteral("OK"), &window);
    column->addWidget(part);
    window.setWindowTitle(QStringLiteral("A window of the program with a long title"));
    keepTitleRoom(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.width(), titleRoom(&window));
    ASSERT_LT(column->sizeHint().width(), window.width());

    const QMargins margins = column->contentsMargins();
    EXPECT_EQ(part->width(), window.width() - margins.left() - margins.right());
}
