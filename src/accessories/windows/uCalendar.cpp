/*
 * Builds the calendar dialog once and refills it at every showing. showEvent sets the combo from
 * the interface language and picks one of three display procedures; all of them end in
 * showCalendar, which writes the labels and starts a search for today's names. Later the user
 * drives it through the combo, which switches the table, and through the search field, which looks
 * up each change of its text. The combo's index is shared state: 1 means the Czech table, and the
 * search reads it there, so it must be set before a calendar is shown. done empties the search and
 * resets the switch flag for the next showing.
 */
#include "accessories/windows/uCalendar.h"

#include "accessories/CalendarTables.h"
#include "localisation/LanguageTables.h"
#include "localisation/widgets/WindowTexts.h"
#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/PictureLabel.h"
#include "platform/widgets/Prompter.h"
#include "state/ProgramState.h"
#include "state/widgets/Fields.h"
#include "state/widgets/TextValidator.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <cmath>

namespace {

QLabel *picture(CalendarPicture kind, QWidget *parent)
{
    auto *label = new PictureLabel(parent);
    label->setPicture(calendarPicture(kind), QSize(32, 32));
    return label;
}

// A strip of header sections that open the holiday lists; every section equally wide.
QHeaderView *headerStrip(const char *name, int sections, int width, QWidget *parent)
{
    auto *strip = named(new QHeaderView(Qt::Horizontal, parent), name);
    // A header view does not own its model, so the strip is made the model's parent and deletes
    // it. No rows are needed: the columns alone make the sections.
    strip->setModel(new QStandardItemModel(0, sections, strip));
    strip->setSectionsClickable(true);
    strip->setSectionResizeMode(QHeaderView::Fixed);
    strip->setDefaultAlignment(Qt::AlignCenter);
    strip->setDefaultSectionSize(width);
    strip->setFixedWidth(sections * width);
    // The section texts fit their fixed widths in a smaller type.
    QFont font = strip->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    strip->setFont(font);
    // Measured after setFont, so the height follows the smaller type and not the font the strip
    // began with.
    strip->setFixedHeight(strip->fontMetrics().height() + 10);
    return strip;
}

// Draws in the coordinates of a 32 by 32 square, with y growing downwards. The pen set first
// outlines the shapes of all three pictures.
void drawCalendarPicture(CalendarPicture picture, QPainter &p)
{
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    switch (picture) {
    case CalendarPicture::Page: {
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(3, 5, 26, 24), 3, 3);
        // The red band has to come after the white page, as both start at the same corner and the
        // later one covers the top 8 units.
        p.setBrush(QColor(0xC0, 0x20, 0x20));
        p.drawRoundedRect(QRectF(3, 5, 26, 8), 3, 3);
        p.setBrush(QColor(0x40, 0x40, 0x40));
        // The two rings start at y = 2, above the page's top edge at 5, so they stand out over it.
        p.drawRect(QRectF(9, 2, 2, 6));
        p.drawRect(QRectF(21, 2, 2, 6));
        QFont font(QStringLiteral("sans"));
        font.setPixelSize(13);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(3, 13, 26, 16), Qt::AlignCenter, QStringLiteral("31"));
        break;
    }
    case CalendarPicture::Holiday: {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners, 36 degrees apart, alternate between the outer radius 14 and the inner
            // radius 6. For i = 0 the angle is 90 degrees and the point is (16, 3), the top tip;
            // for i = 5 it is 270 degrees with radius 6, giving (16, 23), the notch at the bottom.
            // The sine is subtracted because y grows downwards.
            const double r = i % 2 ? 6.0 : 14.0;
            const double a = M_PI / 2 + i * M_PI / 5;
            star << QPointF(16 + r * std::cos(a), 17 - r * std::sin(a));
        }
        p.setBrush(QColor(0xE0, 0x30, 0x30));
        p.drawPolygon(star);
        break;
    }
    case CalendarPicture::Names:
        p.setBrush(QColor(0x30, 0x70, 0xC0));
        p.drawEllipse(QRectF(11, 3, 10, 10));
        // Qt counts these angles in sixteenths of a degree, so 180 * 16 is the upper half of the
        // ellipse. It spans y = 15 to 41, and the half that is drawn ends at 28, inside the
        // square.
        p.drawChord(QRectF(5, 15, 22, 26), 0, 180 * 16);
        break;
    }
}

} // namespace

QIcon calendarPicture(CalendarPicture picture)
{
    return drawnPicture([picture](QPainter &p) { drawCalendarPicture(picture, p); }, 32);
}

TformCalendar::TformCalendar(ProgramState &state, Prompter &prompter, const Clock &clock,
                             QWidget *parent)
    : QDialog(parent), m_state(state), m_prompter(prompter), m_clock(clock)
{
    setObjectName(QStringLiteral("formCalendar"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    auto *column = new QVBoxLayout(this);
    // The layout holds the window at its size hint, so the window grows or shrinks by itself when
    // the holiday strips are shown or hidden.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // Today's panel: the day, the month, the holiday in red and the names.
    auto *today = new QFrame(this);
    today->setFrameShape(QFrame::StyledPanel);
    auto *todayGrid = new QGridLayout(today);
    lblDatumfC = plainLabel("lblDatumfC", today);
    QFont big(QStringLiteral("serif"));
    big.setStyleHint(QFont::Serif);
    big.setPointSize(28);
    big.setBold(true);
    lblDatumfC->setFont(big);
    lblDatumfC->setAlignment(Qt::AlignCenter);
    lblDatumfC->setMinimumWidth(90);
    lblDatum2fC = plainLabel("lblDatum2fC", today);
    lblDatum2fC->setAlignment(Qt::AlignCenter);
    lblSviatokfC = plainLabel("lblSviatokfC", today);
    QPalette red = lblSviatokfC->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblSviatokfC->setPalette(red);
    lblMenofS = plainLabel("lblMenofS", today);
    QFont bold = lblMenofS->font();
    bold.setBold(true);
    lblMenofS->setFont(bold);
    auto *dnes = plainLabel("lblDnesfC", today);
    todayGrid->addWidget(picture(CalendarPicture::Page, today), 0, 0, 2, 1);
    todayGrid->addWidget(lblDatumfC, 0, 1);
    todayGrid->addWidget(lblDatum2fC, 1, 1);
    todayGrid->addWidget(dnes, 0, 2);
    todayGrid->addWidget(lblSviatokfC, 0, 3);
    todayGrid->addWidget(lblMenofS, 1, 2, 1, 2);
    todayGrid->addWidget(picture(CalendarPicture::Holiday, today), 0, 4);
    todayGrid->addWidget(picture(CalendarPicture::Names, today), 1, 4);
    todayGrid->setColumnStretch(3, 1);
    // As wide as the strips of holiday lists below, whether they show or not.
    today->setMinimumWidth(576);
    column->addWidget(today);

    auto *week = named(new QGroupBox(this), "boxNextWeek");
    auto *weekGrid = new QGridLayout(week);
    for (int i = 0; i < 7; ++i) {
        // Object names count from 1 and the arrays from 0: lblDay[0] is named "lblDay1" and
        // lblDay[6] "lblDay7".
        const QByteArray day = "lblDay" + QByteArray::number(i + 1);
        const QByteArray name = "lblName" + QByteArray::number(i + 1);
        lblDay[std::size_t(i)] = plainLabel(day.constData(), week);
        lblName[std::size_t(i)] = plainLabel(name.constData(), week);
        weekGrid->addWidget(lblDay[std::size_t(i)], i, 0);
        weekGrid->addWidget(lblName[std::size_t(i)], i, 1);
    }
    weekGrid->setColumnStretch(1, 1);
    column->addWidget(week);

    auto *search = named(new QGroupBox(this), "boxSearchfC");
    auto *searchGrid = new QGridLayout(search);
    txtSearchfC = named(new QLineEdit(search), "txtSearchfC");
    // The limit holds for text set by the program too: Qt cuts today's names to 30 characters when
    // showCalendar puts them here.
    txtSearchfC->setMaxLength(30);
    // A name pasted as letters and marks apart is looked up as the tables spell it.
    txtSearchfC->setValidator(new ComposingValidator(txtSearchfC));
    lblDenVTyzdni = plainLabel("lblDenVTyzdni", search);
    lblDenVTyzdni->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    searchGrid->addWidget(txtSearchfC, 0, 0);
    searchGrid->addWidget(lblDenVTyzdni, 0, 1);
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "lblFind" + QByteArray::number(i + 1) + "fC";
        lblFind[std::size_t(i)] = plainLabel(name.constData(), search);
        // Row 0 holds the search field and the weekday line, so hit i goes to row i + 1, across
        // both columns.
        searchGrid->addWidget(lblFind[std::size_t(i)], i + 1, 0, 1, 2);
    }
    searchGrid->setColumnStretch(0, 1);
    searchGrid->setColumnStretch(1, 1);
    column->addWidget(search);

    auto *bottom = new QHBoxLayout;
    comboCalendarfC = named(new QComboBox(this), "comboCalendarfC");
    comboCalendarfC->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *ok = named(new FlatButton(QStringLiteral("OK"), this), "cmdOKfC");
    bottom->addWidget(comboCalendarfC, 1);
    bottom->addStretch(1);
    bottom->addWidget(ok);
    column->addLayout(bottom);

    // The strips that open the holiday lists, seen only in the diagnostic mode.
    m_headers = new QWidget(this);
    auto *strips = new QVBoxLayout(m_headers);
    strips->setContentsMargins(0, 0, 0, 0);
    strips->setSpacing(0);
    // Two sections of 288 and three of 192 both make 576 pixels, which keeps the strips flush with
    // each other and with today's panel. Change the three figures together.
    headStatneS = headerStrip("headStatneS", 2, 288, m_headers);
    headCirkevneSv = headerStrip("headCirkevneSv", 3, 192, m_headers);
    const char *const church[3] = {"Cirkevné prikázané sviatky v SR",
                                   "Cirkevné neprikázané sviatky v SR",
                                   "Cirkevné pohyblivé sviatky v SR"};
    // The order of these captions must match the order of the lists in headCirkevneSvSectionClick,
    // since only the section number links them.
    for (int i = 0; i < 3; ++i)
        headCirkevneSv->model()->setHeaderData(i, Qt::Horizontal, QString::fromUtf8(church[i]));
    strips->addWidget(headStatneS);
    strips->addWidget(headCirkevneSv);
    column->addWidget(m_headers);

    txtSearchfC->installEventFilter(this);
    connect(txtSearchfC, &QLineEdit::textChanged, this, &TformCalendar::txtSearchfCChange);
    // activated comes only from a choice by the user. With currentIndexChanged, the
    // setCurrentIndex in showEvent would count as a switch and set Prepiname_kalendar before the
    // month and weekdays had been written.
    connect(comboCalendarfC, qOverload<int>(&QComboBox::activated), this,
            &TformCalendar::comboCalendarfCChange);
    connect(headStatneS, &QHeaderView::sectionClicked, this,
            &TformCalendar::headStatneSSectionClick);
    connect(headCirkevneSv, &QHeaderView::sectionClicked, this,
            &TformCalendar::headCirkevneSvSectionClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TformCalendar::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QString &jazyk = m_state.settings.Jazyk;
    const LanguageTable &texts = languageTable(jazyk);
    // Refilled at each showing, so that the two entries follow a language changed since the last
    // one.
    comboCalendarfC->clear();
    comboCalendarfC->addItems({texts.text(QStringLiteral("formCalendar.comboCalendarfC.Item0")),
                               texts.text(QStringLiteral("formCalendar.comboCalendarfC.Item1"))});
    // Must come before the display procedures, because the English one and the search both read
    // the table from the combo. English, like any language but Czech, starts with index 0, the
    // Slovak table.
    comboCalendarfC->setCurrentIndex(jazyk == Jazyk_cesky ? 1 : 0);
    if (jazyk == Jazyk_slovensky)
        spracovanie_slovenskeho_kalendara();
    else if (jazyk == Jazyk_cesky)
        spracovanie_ceskeho_kalendara();
    else if (jazyk == Jazyk_anglicky)
        spracovanie_anglickeho_kalendara();
    m_headers->setVisible(m_state.ZuMaster);
    txtSearchfC->setFocus();
}

CalendarTable TformCalendar::chosenTable() const
{
    // Any index other than 1 gives the Slovak table, and that includes the -1 of an empty combo.
    return comboCalendarfC->currentIndex() == 1 ? CalendarTable::Czech : CalendarTable::Slovak;
}

void TformCalendar::spracovanie_slovenskeho_kalendara()
{
    showCalendar(CalendarTable::Slovak, Calendar::Words::Slovak);
}

void TformCalendar::spracovanie_ceskeho_kalendara()
{
    showCalendar(CalendarTable::Czech, Calendar::Words::Czech);
}

void TformCalendar::spracovanie_anglickeho_kalendara()
{
    showCalendar(chosenTable(), Calendar::Words::English);
}

// Fills the labels from one computed Display. The combo must already name the same table, because
// the search started below asks chosenTable and not this argument.
void TformCalendar::showCalendar(CalendarTable table, Calendar::Words words)
{
    headStatneS->setVisible(table == CalendarTable::Slovak);
    const Calendar::Display d = Calendar::display(table, words, m_clock.today());
    lblDatumfC->setText(d.dayOfMonth);
    lblSviatokfC->setText(d.holiday);
    lblMenofS->setText(d.names);
    // The search runs even when today's names read the same in both tables.
    {
        // setText would emit textChanged whenever the names differ from the field's text, and the
        // search would then run twice. The blocker ends with this block, so typing is heard again
        // afterwards.
        const QSignalBlocker quiet(txtSearchfC);
        txtSearchfC->setText(d.names);
    }
    txtSearchfCChange();
    // After a switch only the names, the holiday and the search change. With an English interface,
    // choosing the Czech calendar passes Czech words in, but the month and the weekdays stay in
    // English.
    if (!Prepiname_kalendar) {
        lblDatum2fC->setText(d.monthAndYear);
        for (std::size_t i = 0; i < 7; ++i)
            lblDay[i]->setText(d.weekdays[i]);
    }
    for (std::size_t i = 0; i < 7; ++i)
        lblName[i]->setText(d.coming[i]);
}

void TformCalendar::comboCalendarfCChange(int index)
{
    // Set before the display procedure runs, as showCalendar reads it to decide which labels to
    // leave alone.
    Prepiname_kalendar = true;
    if (index == 0)
        spracovanie_slovenskeho_kalendara();
    else if (index == 1)
        spracovanie_ceskeho_kalendara();
    txtSearchfC->setFocus();
}

void TformCalendar::txtSearchfCChange()
{
    // Runs for each change of the text and once from showCalendar. It searches the table the combo
    // names, whatever language the interface has.
    const Calendar::Search found = Calendar::search(chosenTable(), txtSearchfC->text(),
                                                    m_clock.today(), m_state.settings.Jazyk);
    // An empty search leaves the weekday line as it was, whereas the three hit labels below are
    // written every time.
    if (!found.empty)
        lblDenVTyzdni->setText(found.weekdayLine);
    // Labels beyond the number of hits are blanked, so two hits leave the third label empty and no
    // line of an earlier search remains. Hits after the third are not shown.
    for (int i = 0; i < 3; ++i)
        lblFind[std::size_t(i)]->setText(i < found.hits.size() ? found.hits[i] : QString());
}

bool TformCalendar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtSearchfC && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Both Enter keys are kept from the dialog, which could otherwise press its default button
        // and close. With text in the field they select it, so the next key typed replaces it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!txtSearchfC->text().trimmed().isEmpty())
                txtSearchfC->selectAll();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TformCalendar::headStatneSSectionClick(int section)
{
    if (section == 0)
        m_prompter.information(this, SlovakStateHolidaysList());
    else if (section == 1)
        m_prompter.information(this, SlovakMemorialDaysList());
}

void TformCalendar::headCirkevneSvSectionClick(int section)
{
    // Only addresses are gathered here, so no list is copied, and the range check below must hold
    // before one is used.
    const QString *lists[3] = {&ChurchObligatoryHolidaysList(), &ChurchOtherHolidaysList(),
                               &ChurchMovableFeastsList()};
    if (section >= 0 && section < 3)
        m_prompter.information(this, *lists[section]);
}

// OK, Escape and the window's close button all end here, which makes it the one place to reset
// what must not last until the next showing.
void TformCalendar::done(int result)
{
    // Clearing the field emits textChanged and runs a search, so the hit labels are cleared after
    // it and not before.
    txtSearchfC->clear();
    for (QLabel *hit : lblFind)
        hit->clear();
    // Without this the next showing would keep the month and weekdays of this one, even on a later
    // day or in another language.
    Prepiname_kalendar = false;
    QDialog::done(result);
}
