#include "dialogs/windows/AmountConversionPanel.h"

#include "dialogs/AmountConversion.h"
#include "state/widgets/Fields.h"
#include "platform/widgets/ClickableImage.h"
#include "platform/widgets/FlatButton.h"
#include "platform/Pictures.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AmountConversionPanel::AmountConversionPanel(const Names &n, QWidget *dialog, QWidget *page)
    : QFrame(dialog), m_dialog(dialog), m_page(page)
{
    setObjectName(QString::fromLatin1(n.panel));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *column = new QVBoxLayout(this);

    auto *title = named(new QLabel(this), n.title);
    title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);

    auto *box = named(new QGroupBox(this), n.box);
    auto *boxColumn = new QVBoxLayout(box);
    auto *rateRow = new QHBoxLayout;
    rateRow->addWidget(named(new QLabel(QStringLiteral("1 ?? ="), box), n.from));
    m_rate = named(new EntryField(Fields::Kind::Decimal, 7, box), n.rate);
    rateRow->addWidget(m_rate);
    m_to = named(new QLabel(box), n.to);
    m_to->setTextFormat(Qt::PlainText);
    rateRow->addWidget(m_to);
    rateRow->addStretch();
    boxColumn->addLayout(rateRow);
    m_help = named(new QLabel(box), n.help);
    m_help->setTextFormat(Qt::PlainText);
    auto *helpRow = new QHBoxLayout;
    helpRow->addWidget(m_help, 1);
    QToolButton *calculator = clickableImage(n.calculator, picture("calculator"), box);
    connect(calculator, &QToolButton::clicked, this, &AmountConversionPanel::calculatorClicked);
    helpRow->addWidget(calculator);
    boxColumn->addLayout(helpRow);
    column->addWidget(box);

    m_fields = new QWidget(this);
    column->addWidget(m_fields);
    column->addStretch();

    auto *buttons = new QHBoxLayout;
    auto *ok = named(new FlatButton(QStringLiteral("OK"), this), n.ok);
    auto *cancel = named(new FlatButton(this), n.cancel);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &AmountConversionPanel::okClicked);
    connect(cancel, &QPushButton::clicked, this, &AmountConversionPanel::cancelClicked);
    hide();
}

void AmountConversionPanel::setCurrency(const QString &mena)
{
    m_to->setText(mena);
    m_help->setText(AmountConversion::helpText(mena));
}

void AmountConversionPanel::open(const QString &jazyk)
{
    m_savedCaption = m_dialog->windowTitle();
    m_dialog->setWindowTitle(m_savedCaption + AmountConversion::captionSuffix(jazyk));
    m_page->hide();
    show();
    raise();
    m_rate->setFocus();
}

void AmountConversionPanel::close()
{
    // The panel goes before the page comes back, so the dialog keeps the page's size.
    if (isVisible()) {
        hide();
        m_dialog->setWindowTitle(m_savedCaption);
    }
    m_page->show();
}
