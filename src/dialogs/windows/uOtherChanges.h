#pragma once

#include "dialogs/ChangeRegister.h"
#include "dialogs/PartsDue.h"
#include "dialogs/windows/ChangeWindow.h"

class ChangeListModel;
class QWidget;

// The other part changes of the current vehicle: insert, edit, delete, and the table of the
// parts due for change.
class TformOtherChanges : public ChangeWindow {
    Q_OBJECT
public:
    TformOtherChanges(ProgramState &state, Prompter &prompter, MainWindowServices &main,
                      QWidget *parent = nullptr);
    ~TformOtherChanges() override;

    // The table of the parts due for change, in place of the entry fields and the list.
    void cmdZobrazitfOCHClick();
    // Back to the entry fields.
    void cmdOKfOCHClick();
    void cmdHelpfOCHClick();

    QComboBox *subjectField() const { return comboPredmetfOCH; }
    QTableView *dueList() const { return listZobrazitfOCH; }
    QWidget *duePanel() const { return panelZobrazitfOCH; }

protected:
    QStringList row(int index) const override;
    int store() override;
    void load(int index) override;
    QString deleteQuestion(int index) const override;
    QString information(int index) const override;
    bool entryPending() override;
    const char *notInsertedMessage() const override { return "Msg_ChangeNotInserted"; }
    const char *editUnfinishedMessage() const override { return "Msg_ChangeEditUnfinished"; }
    void runIndicators() override;
    QWidget *firstField() const override;
    void entriesChanged() override;
    void clearOwnFields() override;
    void editingChanged(bool editing) override;

    void showEvent(QShowEvent *event) override;

public slots:
    void done(int result) override;

private:
    // The entry fields and the change list, or the due table in their place.
    void showDueTable(bool shown);

    ChangeRegister<OtherChanges> &m_register;
    QComboBox *comboPredmetfOCH = nullptr;
    QWidget *m_entryView = nullptr;
    QWidget *panelZobrazitfOCH = nullptr;
    QTableView *listZobrazitfOCH = nullptr;
    ChangeListModel *m_dueRows = nullptr;
    QList<tmpOtherChanges> m_due;
    FlatButton *cmdZobrazitfOCH = nullptr;
    QString ChangeSavedCaption;
};
