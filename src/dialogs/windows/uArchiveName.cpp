/*
 * Asks for the name of the archive and, unless Mame_auticko or ImportujemeAN is set, for its
 * currency. Showing the window reads those two flags to offer the currency, and OK tests them
 * again before it writes one, so both places must agree. The answers go straight into the model,
 * and Zaznam_OK in the shared exchange tells the caller that they were confirmed. A caller has to
 * clear that flag before exec(), since a cancelled window leaves it as it was.
 */
#include "dialogs/windows/uArchiveName.h"

#include "state/widgets/Fields.h"
#include "state/ProgramState.h"
#include "platform/widgets/FlatButton.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

TformArchiveName::TformArchiveName(ProgramState &state, QWidget *parent)
    : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("formArchiveName"));
    auto *column = new QVBoxLayout(this);
    auto *nameLabel = new QLabel(this);
    nameLabel->setObjectName(QStringLiteral("lblArchiveNamefAN"));
    column->addWidget(nameLabel);
    txtArchiveNamefAN = new EntryField(Fields::Kind::Text, 50, this);
    txtArchiveNamefAN->setObjectName(QStringLiteral("txtArchiveNamefAN"));
    column->addWidget(txtArchiveNamefAN);
    auto *example = new QLabel(this);
    example->setObjectName(QStringLiteral("lblNaprfAN"));
    column->addWidget(example);

    panelCurrfAN = new QWidget(this);
    panelCurrfAN->setObjectName(QStringLiteral("panelCurrfAN"));
    auto *currency = new QVBoxLayout(panelCurrfAN);
    currency->setContentsMargins(0, 0, 0, 0);
    auto *currencyLabel = new QLabel(panelCurrfAN);
    currencyLabel->setObjectName(QStringLiteral("lblCurrfAN"));
    currency->addWidget(currencyLabel);
    comboCurrfAN = new QComboBox(panelCurrfAN);
    comboCurrfAN->setObjectName(QStringLiteral("comboCurrfAN"));
    // The items stand in the order of archiveCurrencies(), so the box's index is also the index OK
    // uses to look up the symbol.
    for (const ArchiveCurrency &c : archiveCurrencies())
        comboCurrfAN->addItem(QString::fromUtf8(c.item));
    comboCurrfAN->setCurrentIndex(0);
    currency->addWidget(comboCurrfAN);
    column->addWidget(panelCurrfAN);
    // The window keeps the currency's place also where it offers no currency.
    QSizePolicy keep = panelCurrfAN->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    panelCurrfAN->setSizePolicy(keep);

    auto *ok = new FlatButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOKfAN"));
    column->addWidget(ok, 0, Qt::AlignRight);
    keepOneSizeAndPlace(this);
    auto *focus = new FocusHolder("stFocusfAN", this);
    txtArchiveNamefAN->setNext(ok);

    connect(comboCurrfAN, qOverload<int>(&QComboBox::activated), focus,
            qOverload<>(&QWidget::setFocus));
    connect(ok, &QPushButton::clicked, this, &TformArchiveName::cmdOKfANClick);
}

void TformArchiveName::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const ArchiveModel &m = m_state.model;
    panelCurrfAN->setVisible(!m.Mame_auticko && !m.ImportujemeAN);
    txtArchiveNamefAN->setProgramText(m.ArchiveName);
    txtArchiveNamefAN->setFocus();
}

void TformArchiveName::cmdOKfANClick()
{
    const QString name = txtArchiveNamefAN->trimmedText();
    ArchiveModel &m = m_state.model;
    // At least three characters must remain after trimming: " ab " counts 2 and is refused, "abc"
    // passes.
    if (name.size() <= 2) {
        txtArchiveNamefAN->setFocus();
        return;
    }
    // Compared before the name is overwritten below; confirming an unchanged name does not mark
    // the archive.
    if (m.Mame_auticko && name != m.ArchiveName)
        m.MarkArchiveModified();
    if (!m.Mame_auticko && !m.ImportujemeAN) {
        // A box without a choice gives -1, which becomes 0, the first currency.
        m.Mena =
            *archiveCurrencies()[std::size_t(std::max(0, comboCurrfAN->currentIndex()))].symbol;
        // Called after Mena is set, so that the listener finds the new currency in the model.
        if (onCurrencyChosen)
            onCurrencyChosen();
    }
    m.ArchiveName = name;
    m_state.exchange.Zaznam_OK = true;
    accept();
}

void TformArchiveName::done(int result)
{
    // accept() and reject() both end here, so the flag lasts for one showing; OK has read it by
    // then.
    m_state.model.ImportujemeAN = false;
    QDialog::done(result);
}
