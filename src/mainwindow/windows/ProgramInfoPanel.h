#pragma once

#include "mainwindow/ProgramInfo.h"

#include <QObject>

class QCheckBox;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;
class QWidget;
class ReportTableModel;
class TformMain;

// The diagnostic panel over the main window's table: the program's constants and state by name,
// their reports, the raw lines of the program's data files, and the reset of the program. Its
// two pictures show only in the diagnostic mode.
class ProgramInfoPanel : public QObject {
public:
    explicit ProgramInfoPanel(TformMain &main);

    // The diagnostic mode went on or off; off also hides the panel.
    void showMasterPictures(bool on);

    void picSumarumClick();
    // The labels shown follow a language switch; the values stay as counted.
    void translate(const QString &jazyk);
    void nacitanie_pola_premmennych();
    void cmdPInfoClick();
    void cmdPrepocitatpInfoClick();
    void picResetClick();
    bool saveOpenInfoTXT(const QString &path);
    bool saveOpenInfoHTML(const QString &path);

    void cmdShowFpInfoClick();
    void cmdXpInfoClick();
    void cmdOKpInfoClick();
    bool OpDlgOpenFCanClose(const QString &path);
    void listOpenFpInfoColumnClick();
    void imHTMLSavepInfoClick();
    void imTextSavepInfoClick();

    QWidget *panel() const { return displayPInfo; }
    QTableView *table() const { return listPInfo; }
    QTableView *fileView() const { return listOpenFpInfo; }
    QCheckBox *passwordBox() const { return checkPasswordpInfo; }
    QLineEdit *passwordEdit() const { return txtPasswordpInfo; }

    QList<Vypisova_tabulka> VarArray;
    // The list shows program order, so the next "Align" sorts it by name.
    bool Zotriedenie_Active = false;
    QString OpenInfoPassword;
    QString OpenInfoFilePath;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ProgramInfo::Sources sources() const;
    void fill(const QList<Vypisova_tabulka> &rows);
    ReportList columnTitles() const;
    void saveReport(bool html);
    bool writeReport(const QString &path, const QString &page);
    void showFileLines(const QStringList &lines, const QString &path);
    QString text(const char *key) const;

    TformMain &m_main;
    QToolButton *picSumarum;
    QToolButton *picReset;
    QWidget *displayPInfo;
    QTableView *listPInfo;
    // The name column's width as the last fill chose it.
    int m_fittedNameWidth = 0;
    ReportTableModel *m_rows;
    QWidget *panelSavepInfo;
    QWidget *panelPasswordpInfo;
    QCheckBox *checkPasswordpInfo;
    QLineEdit *txtPasswordpInfo;
    QTableView *listOpenFpInfo;
    QStandardItemModel *m_fileLines;
};
