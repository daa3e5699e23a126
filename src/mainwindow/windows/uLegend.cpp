/*
 * Builds the legend from one table, whose rows name a group box, up to three pictures and the
 * label that explains them. The constructor turns the rows into widgets but leaves the picture
 * labels empty. At each show takePictures() fills them with the icons that components of other
 * windows have at that moment, reached through the windowNamed callback. The steps are tied
 * together by object names alone, so a name changed in the table has to be changed wherever it is
 * looked up.
 */
#include "mainwindow/windows/uLegend.h"

#include "mainwindow/windows/IndicatorBoxes.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/PictureLabel.h"
#include "state/ProgramState.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

constexpr int kPicture = 32;
constexpr int kWidth = 637;
constexpr int kHeight = 550;

// A picture of the legend and the component of another window whose picture it shows; a
// picture without a window is a swatch of its colour, as the all-vehicles indicator is coloured.
struct Picture {
    // Null marks an unused place in a row's array, and the constructor stops at the first one.
    const char *name = nullptr;
    const char *window = nullptr;
    const char *component = nullptr;
    QRgb swatch = 0;
};

// One row of a group box: its pictures side by side and the label that explains them.
struct Row {
    // Rows of one group have to stand together: the constructor starts a new box whenever this
    // name differs from the row before, so a group taken up again later would get a second box of
    // the same name.
    const char *group;
    const char *label;
    std::array<Picture, 3> pictures;
};

constexpr QRgb kGreen = IndicatorBoxes::InOrderColor;
constexpr QRgb kRed = IndicatorBoxes::NotInOrderColor;

// clang-format off
constexpr Row kRows[] = {
    {"boxOilfL", "lblOilZfL", {{{"picOilZfL", "formMain", "picOilZ"}}}},
    {"boxOilfL", "lblOilOfL", {{{"picOilOfL", "formMain", "picOilO"}}}},
    {"boxOilfL", "lblOilCfL", {{{"picOilCfL", "formMain", "picOilC"}}}},
    {"boxOilfL", "lblAOilZfL", {{{"picAOilZfL", nullptr, nullptr, kGreen}}}},
    {"boxOilfL", "lblAOilCfL", {{{"picAOilCfL", nullptr, nullptr, kRed}}}},
    {"boxOVfL", "lblOVZfL", {{{"picOVZfL", "formMain", "picOVZ"}}}},
    {"boxOVfL", "lblOVOfL", {{{"picOVOfL", "formMain", "picOVO"}}}},
    {"boxOVfL", "lblOVCfL", {{{"picOVCfL", "formMain", "picOVC"}}}},
    {"boxOVfL", "lblAOVZfL", {{{"picAOVZfL", nullptr, nullptr, kGreen}}}},
    {"boxOVfL", "lblAOVCfL", {{{"picAOVCfL", nullptr, nullptr, kRed}}}},
    {"boxStatisticsfL", "lblTreefL", {{{"picTreefL", "formStatistics", "imStromIcon"}}}},
    {"boxStatisticsfL", "lblGraphfL", {{{"picGraphfL", "formStatistics", "imGraf"}}}},
    {"boxStatisticsfL", "lblCarABfL", {{{"picCarAfL", "formStatistics", "imCar_NiefD"},
                                        {"picCarBfL", "formStatistics", "imCar_AnofD"}}}},
    {"boxStatisticsfL", "lblRecABfL", {{{"picRecAfL", "formStatistics", "imAnimate_AfS"},
                                        {"picRecBfL", "formStatistics", "imAnimate_PfS"}}}},
    {"boxOtherfL", "lblCalendarfL", {{{"picCalendarfL", "formDiary", "picCalendar"}}}},
    // Both keys lie at one place; the style shows one of them.
    {"boxOtherfL", "lblKeyABfL", {{{"picKeyAfL", "formMain", "imProtectionP"},
                                   {"picKeyBfL", "formMain", "imProtectionA"}}}},
    {"boxOtherfL", "lblTrafficfL", {{{"picTrafficfL", "formProtection", "imTL_GreenfP"}}}},
    {"boxOtherfL", "lblToolABCfL", {{{"picToolAfL", "formMain", "imGrafShow"},
                                     {"picToolBfL", "formMain", "imGrafPopup"},
                                     {"picToolCfL", "formMain", "imGragResize"}}}},
};
// clang-format on

// The picture a label or a button of another window shows: the picture itself, which the
// legend draws at its own size, as a pixmap made for the other window's size would come out
// too small or blurred.
QIcon pictureOf(const QWidget *component)
{
    // A component that is neither a PictureLabel nor a button gives an empty icon.
    if (const auto *label = qobject_cast<const PictureLabel *>(component))
        return label->picture();
    if (const auto *button = qobject_cast<const QAbstractButton *>(component))
        return button->icon();
    return {};
}

// As wide as a picture but only 14 high, so that swatches line up with the pictures above them.
QLabel *swatch(QRgb colour, QWidget *parent)
{
    auto *box = new QLabel(parent);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, QColor(colour));
    box->setPalette(p);
    box->setFixedSize(kPicture, 14);
    return box;
}

} // namespace

// The callback is stored here and first called at a show, so the other windows need not exist yet
// when the legend is made.
TformLegend::TformLegend(const ProgramState &state,
                         std::function<QWidget *(const QString &)> windowNamed, QWidget *parent)
    : QDialog(parent), m_state(state), m_windowNamed(std::move(windowNamed))
{
    setObjectName(QStringLiteral("formLegend"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(4);
    QGroupBox *box = nullptr;
    QGridLayout *rows = nullptr;
    for (const Row &row : kRows) {
        if (!box || box->objectName() != QLatin1String(row.group)) {
            box = new QGroupBox(this);
            box->setObjectName(QString::fromLatin1(row.group));
            rows = new QGridLayout(box);
            rows->setVerticalSpacing(2);
            rows->setContentsMargins(6, 2, 6, 2);
            // Room for three pictures and the two gaps between them, 3 * 32 + 2 * 2 = 100, so the
            // labels of a box start at one line however many pictures a row has.
            rows->setColumnMinimumWidth(0, 3 * kPicture + 4);
            rows->setColumnStretch(1, 1);
            column->addWidget(box);
        }
        auto *pictures = new QHBoxLayout;
        pictures->setSpacing(2);
        for (const Picture &pic : row.pictures) {
            if (!pic.name)
                break;
            // A swatch arrives with its size and frame set; a picture label gets its size below
            // and its icon only at the show.
            QLabel *l = pic.window ? new PictureLabel(box) : swatch(pic.swatch, box);
            l->setObjectName(QString::fromLatin1(pic.name));
            if (pic.window) {
                l->setFixedSize(kPicture, kPicture);
                l->setAlignment(Qt::AlignCenter);
            }
            pictures->addWidget(l);
        }
        // The stretch takes up the spare width and keeps the pictures at the left.
        pictures->addStretch();
        // An empty QGridLayout already counts one row, so the first row of a box lands at index 1.
        // The count is read once because adding the pictures raises it, and the label has to go
        // into the same row.
        const int r = rows->rowCount();
        rows->addLayout(pictures, r, 0);
        auto *label = new QLabel(box);
        label->setObjectName(QString::fromLatin1(row.label));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        rows->addWidget(label, r, 1);
    }
    // These three were made in the loop and are found again by name. If a name left the table, its
    // pointer would be null, and it is used here or in FormShow() without a test.
    boxOilfL = findChild<QGroupBox *>(QStringLiteral("boxOilfL"));
    boxOilfL->setFocusPolicy(Qt::TabFocus);
    picKeyAfL = findChild<QLabel *>(QStringLiteral("picKeyAfL"));
    picKeyBfL = findChild<QLabel *>(QStringLiteral("picKeyBfL"));

    auto *ok = new FlatButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOKfL"));
    ok->setMinimumWidth(90);
    ok->setDefault(true);
    column->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &TformLegend::cmdOKfLClick);
    setFixedSize(kWidth, kHeight);
}

// The labels wrap, so the height depends on the width: texts that need 600 make the window 637 by
// 600, while texts that need 500 leave it at 550.
void TformLegend::showEvent(QShowEvent *event)
{
    // As high as the texts of the language in force need, and no lower than the design.
    setFixedSize(kWidth, std::max(kHeight, layout()->totalHeightForWidth(kWidth)));
    QDialog::showEvent(event);
    FormShow();
}

// The classic style shows the first key picture and every other style the second, so exactly one
// of them is visible. The choice is made at each show and follows a change of style made in
// between.
void TformLegend::FormShow()
{
    takePictures();
    const bool classic = m_state.settings.Styl == Styl_klasicky;
    picKeyAfL->setVisible(classic);
    picKeyBfL->setVisible(!classic);
    boxOilfL->setFocus();
}

void TformLegend::takePictures()
{
    for (const Row &row : kRows)
        for (const Picture &pic : row.pictures) {
            // Passes over the swatches, and over the unused places of a row too, as their window
            // is also null.
            if (!pic.window)
                continue;
            // The constructor made a PictureLabel for each entry that has a window, so the search
            // finds one.
            auto *l = findChild<PictureLabel *>(QString::fromLatin1(pic.name));
            const QWidget *window = m_windowNamed(QString::fromLatin1(pic.window));
            const QWidget *component =
                window ? window->findChild<QWidget *>(QString::fromLatin1(pic.component)) : nullptr;
            // If the window or the component is not found, an empty icon is handed over instead of
            // leaving the one from an earlier show.
            l->setPicture(component ? pictureOf(component) : QIcon(), QSize(kPicture, kPicture));
        }
}

void TformLegend::cmdOKfLClick()
{
    accept();
}
