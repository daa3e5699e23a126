/*
 * Declares a dialog that keeps one CalcSession for its formulas and serves unit conversions and
 * physical constants with a single set of private routines. A Panel carries what differs between
 * the two: its table, its message key, its widgets and the string its result goes to. openPanel,
 * closePanel, panelEquals and panelInfo take the Panel to work on as an argument, so a change to
 * one of them reaches both panels.
 */
#pragma once

#include "accessories/CalcSession.h"
#include "accessories/CalcTables.h"

#include <QDialog>

class FlatButton;
class LanguageTable;
class Prompter;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTreeWidget;
struct ProgramState;

// The formula calculator with its memory, the last answer and two panels that convert units and
// multiply physical constants. It is shown modally and keeps its formula, memory, answer and
// variables from one showing to the next.
class TformCalculator : public QDialog {
    Q_OBJECT
public:
    TformCalculator(ProgramState &state, Prompter &prompter, QWidget *parent = nullptr);

    void nastav_focus();
    void vlozenie_hodnoty(const QString &text);
    void vlozenie_hodnoty_B(const QString &text);
    void vlozenie_hodnoty_C(const QString &text);

    // 0 for n = 0, and after the message for n beyond the table.
    long double GetUnitConversion(quint8 n, long double x);
    QString GetUnitConversionInfo(quint8 n) const;
    long double GetScientificConstant(quint8 n, long double x);
    QString GetScientificConstantInfo(quint8 n) const;

    void cRovnasaClick();
    void cCClick();
    void cDELClick();
    void cMClick();
    void cMRClick();
    void cMCClick();
    void cANSClick();
    void stVysledokDblClick();
    void cConversionsClick();
    void cConstantsClick();
    void cRovnasa_BClick();
    void cRovnasa_CClick();
    void cAddConv_BClick();
    void cAddConst_CClick();
    void cX_BClick();
    void cX_CClick();
    void cI_BClick();
    void cI_CClick();

    // Gives a read-only view of the live session, not a copy, so the reference is good only as
    // long as the dialog.
    const CalcSession &session() const { return m_session; }

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The conversion panel ("_B") and the constant panel ("_C") work alike.
    struct Panel {
        CalcTables::Table table;
        const char *maxMessage;
        // Points at a string member of the dialog, so a Panel must not outlive it, and a copied
        // Panel would still write to the same string.
        QString *result;
        // The widget pointers start null and can be used only after they have been assigned.
        QGroupBox *box = nullptr;
        QLineEdit *edit = nullptr;
        QLabel *display = nullptr;
        QTreeWidget *list = nullptr;
    };

    void buildPage();
    void buildPanel(Panel &panel, const char *suffix, const char *box, const char *list,
                    const char *prefixKey, const char *addKey);
    FlatButton *key(const char *name, const QString &caption, QWidget *parent);
    void fillLists();
    void openPanel(Panel &panel);
    void closePanel(Panel &panel, bool insertResult);
    void panelEquals(Panel &panel);
    void panelInfo(Panel &panel);
    long double tableValue(CalcTables::Table table, quint8 n, long double x);
    static void focusKeepingCaret(QLineEdit *edit);
    static void insertInto(QLineEdit *edit, const QString &text);
    bool filterKey(QLineEdit *edit, QKeyEvent *event);
    void hideResultCopy();

    // Both services are held by reference and must outlive the dialog.
    ProgramState &m_state;
    Prompter &m_prompter;
    CalcSession m_session;

    int CalcCaretPos = 0;
    QString CalcConversionResult;
    QString CalcConstantResult;
    // The three values fill table, maxMessage and result in declaration order, and the widget
    // pointers keep their null defaults. A member added to Panel ahead of them would shift these
    // values.
    Panel m_conversions{CalcTables::Table::Conversions, "Msg_MaxConversion", &CalcConversionResult};
    Panel m_constants{CalcTables::Table::Constants, "Msg_MaxConstant", &CalcConstantResult};

    QWidget *m_page = nullptr;
    QLineEdit *txtPriklad = nullptr;
    QLabel *stVysledok = nullptr;
    QLineEdit *txtVysledok = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLabel *lblMemory = nullptr;
    FlatButton *cM = nullptr;
};
