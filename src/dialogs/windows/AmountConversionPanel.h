#pragma once

#include <QFrame>

class EntryField;
class FlatButton;
class QLabel;
class QGroupBox;

// The panel over a dialog's fields that converts an amount paid in another currency by a rate.
// The dialog places its own amount fields in fieldsArea(); the panel keeps the rate, the help
// line, the buttons and the dialog's caption with its suffix while it is open, and takes the
// place of the dialog's page of fields.
class AmountConversionPanel : public QFrame {
    Q_OBJECT
public:
    // Component names of one member (its suffix differs by dialog).
    struct Names {
        const char *panel, *title, *box, *from, *rate, *to, *help, *calculator, *ok, *cancel;
    };
    AmountConversionPanel(const Names &names, QWidget *dialog, QWidget *page);

    QWidget *fieldsArea() const { return m_fields; }
    EntryField *rateField() const { return m_rate; }
    void setCurrency(const QString &mena);

    // Shows the panel in place of the page with the caption suffix of the language; focus the
    // rate.
    void open(const QString &jazyk);
    // Shows the page again and gives the dialog its caption back.
    void close();
    bool isOpen() const { return isVisible(); }

signals:
    void okClicked();
    void cancelClicked();
    void calculatorClicked();

private:
    QWidget *m_dialog;
    QWidget *m_page;
    QString m_savedCaption;
    EntryField *m_rate = nullptr;
    QLabel *m_to = nullptr;
    QLabel *m_help = nullptr;
    QWidget *m_fields = nullptr;
};
