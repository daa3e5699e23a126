/*
 * Takes the user's file type and volumes, runs a FileSearch over them and shows its course.
 * FindButtonClick empties the old result and starts the search; from then on the search's signals
 * drive the window: the begin resets the counters, progress adds rows and folders, and the finish
 * fills m_summary and frees the buttons. The status line shows the current folder while m_summary
 * is empty and the summary once it is set. Closing aborts the search, while destroying the window
 * stops it first.
 */
#include "accessories/windows/uFind.h"

#include "accessories/FindFiles.h"
#include "localisation/LanguageTables.h"
#include "localisation/widgets/WindowTexts.h"
#include "platform/FileSearch.h"
#include "platform/Pictures.h"
#include "platform/Volumes.h"
#include "platform/widgets/FlatButton.h"
#include "platform/widgets/PictureLabel.h"
#include "platform/widgets/RowList.h"
#include "state/ProgramState.h"
#include "state/widgets/Fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

QLabel *eye(const char *name, const QIcon &icon, QWidget *parent)
{
    auto *label = named(new PictureLabel(parent), name);
    label->setPicture(icon, QSize(32, 24));
    return label;
}

} // namespace

TformFind::TformFind(const ProgramState &state, QWidget *parent) : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("formFind"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(640, 460);
    // As a child it would be deleted by the base destructor, after this class's members are gone,
    // so the destructor stops it earlier.
    FindFile = new FileSearch(this);

    auto *column = new QVBoxLayout(this);
    auto *criteria = new QGridLayout;
    criteria->addWidget(named(new QLabel(this), "lblFilefF"), 0, 0);
    comboFile = named(new QComboBox(this), "comboFile");
    criteria->addWidget(comboFile, 0, 1);
    criteria->addWidget(named(new QLabel(this), "lblLocationfF"), 1, 0);
    DriveComboBox1 = named(new QComboBox(this), "DriveComboBox1");
    criteria->addWidget(DriveComboBox1, 1, 1);
    // Lies over the volume list while every volume is searched.
    lblDiskyfF = named(new QLabel(this), "lblDiskyfF");
    lblDiskyfF->setTextFormat(Qt::PlainText);
    lblDiskyfF->setAutoFillBackground(true);
    lblDiskyfF->setBackgroundRole(QPalette::Base);
    lblDiskyfF->setFrameShape(QFrame::StyledPanel);
    lblDiskyfF->hide();
    // Shares the cell of DriveComboBox1; created later, it is stacked above the list and hides it
    // when shown.
    criteria->addWidget(lblDiskyfF, 1, 1);
    checkDrives = named(new QCheckBox(this), "checkDrives");
    criteria->addWidget(checkDrives, 2, 1);
    criteria->setColumnStretch(1, 1);

    auto *eyes = new QGridLayout;
    imEyeLOpen = eye("imEyeLOpen", picture("eye-open"), this);
    imEyeROpen = eye("imEyeROpen", picture("eye-open"), this);
    imEyeLClosed = eye("imEyeLClosed", picture("eye-closed"), this);
    imEyeRClosed = eye("imEyeRClosed", picture("eye-closed"), this);
    eyes->addWidget(imEyeLOpen, 0, 0);
    eyes->addWidget(imEyeROpen, 0, 1);
    eyes->addWidget(imEyeLClosed, 0, 0);
    eyes->addWidget(imEyeRClosed, 0, 1);
    stInfofF = named(new QLabel(QStringLiteral("Vendrako"), this), "stInfofF");
    stInfofF->setAlignment(Qt::AlignCenter);
    eyes->addWidget(stInfofF, 1, 0, 1, 2);
    criteria->addLayout(eyes, 0, 2, 3, 1);
    column->addLayout(criteria);

    m_found = new FoundFilesModel(this);
    FoundFiles = named(new QTreeView(this), "FoundFiles");
    FoundFiles->setModel(m_found);
    FoundFiles->setRootIsDecorated(false);
    FoundFiles->setUniformRowHeights(true);
    makeRowList(FoundFiles);
    FoundFiles->header()->setSectionsClickable(true);
    FoundFiles->setColumnWidth(0, 150);
    FoundFiles->setColumnWidth(1, 250);
    FoundFiles->setColumnWidth(2, 70);
    column->addWidget(FoundFiles, 1);

    stStatusfF = named(new QLabel(this), "stStatusfF");
    stStatusfF->setTextFormat(Qt::PlainText);
    // Overrides the width the label would ask for, so a long folder path is cut off instead of
    // pushing the layout wider than the fixed window.
    stStatusfF->setMinimumWidth(1);
    column->addWidget(stStatusfF);

    auto *buttons = new QHBoxLayout;
    FindButton = named(new FlatButton(this), "FindButton");
    StopButton = named(new FlatButton(this), "StopButton");
    StopButton->setEnabled(false);
    auto *close = named(new FlatButton(this), "cmdClosefF");
    buttons->addWidget(FindButton);
    buttons->addWidget(StopButton);
    buttons->addStretch();
    buttons->addWidget(close);
    column->addLayout(buttons);

    showEyes(false);
    fillVolumeList();

    // activated and clicked report the user's choices only, so refilling the list in showEvent
    // does not run comboFileChange; showEvent sets FindFilter itself.
    connect(comboFile, qOverload<int>(&QComboBox::activated), this, &TformFind::comboFileChange);
    connect(checkDrives, &QCheckBox::clicked, this, &TformFind::checkDrivesClick);
    connect(FindButton, &QPushButton::clicked, this, &TformFind::FindButtonClick);
    connect(StopButton, &QPushButton::clicked, this, &TformFind::StopButtonClick);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(FoundFiles->header(), &QHeaderView::sectionClicked, this,
            &TformFind::FoundFilesColumnClick);
    connect(FindFile, &FileSearch::searchBegin, this, &TformFind::FindFileSearchBegin);
    connect(FindFile, &FileSearch::progress, this, &TformFind::FindFileProgress);
    connect(FindFile, &FileSearch::searchFinish, this, &TformFind::FindFileSerachFinish);
}

TformFind::~TformFind()
{
    // The worker hands its finds to this window; it ends first, and without the event loop,
    // which would run other windows' handlers while this one goes.
    FindFile->stop();
}

// Keeps the chosen volume when it is still listed, otherwise picks the one that holds the home
// folder. The longest match wins: with home /home/user and the volumes /, /home and /media, both /
// (length 1) and /home (length 5) match, and index 1 is selected. Without any match the first
// entry is taken.
void TformFind::fillVolumeList()
{
    const QString chosen = DriveComboBox1->currentText();
    const QString home = QDir::homePath();
    DriveComboBox1->clear();
    int homeVolume = 0;
    qsizetype homeLength = -1;
    for (const QString &volume : Volumes::searchable()) {
        // The added slash keeps /home from matching /home2/user. The root needs its own test,
        // because "//" would not match an ordinary path.
        const bool holdsHome =
            volume == QStringLiteral("/") || home == volume || home.startsWith(volume + u'/');
        if (holdsHome && volume.size() > homeLength) {
            homeLength = volume.size();
            // Read before addItem, so the count is the index this volume is about to get.
            homeVolume = DriveComboBox1->count();
        }
        DriveComboBox1->addItem(volume);
    }
    const int kept = DriveComboBox1->findText(chosen);
    DriveComboBox1->setCurrentIndex(kept >= 0 ? kept : homeVolume);
}

void TformFind::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const LanguageTable &table = languageTable(m_state.settings.Jazyk);
    comboFile->clear();
    // The position in the list is the number later given to fileTypeFilter, so the texts must
    // follow the order of the filters: item 2 shows formFind.FileType2 and selects filter 2.
    for (int i = 0; i < FindFiles::fileTypeCount(m_state.ZuMaster); ++i)
        comboFile->addItem(table.text(QStringLiteral("formFind.FileType") + QString::number(i)));
    comboFile->setCurrentIndex(0);
    FindFilter = FindFiles::fileTypeFilter(0);
    m_found->setFolderWord(table.text(QStringLiteral("formFind.Folder")));
    stInfofF->setText(QStringLiteral("Vendrako"));
    // While a search runs, the list keeps showing the volumes it was started with.
    if (!FindFile->isBusy())
        fillVolumeList();
    FoundFiles->setFocus();
}

void TformFind::comboFileChange(int item)
{
    FindFilter = FindFiles::fileTypeFilter(item);
}

void TformFind::checkDrivesClick()
{
    if (checkDrives->isChecked()) {
        lblDiskyfF->setText(Volumes::searchable().join(u' ') + u' ');
        DriveComboBox1->setEnabled(false);
        lblDiskyfF->show();
    } else {
        lblDiskyfF->hide();
        DriveComboBox1->setEnabled(true);
    }
}

// The criteria are set and the old result is dropped before start(), so that nothing of the last
// search mixes with the new finds.
void TformFind::FindButtonClick()
{
    const QStringList location = checkDrives->isChecked()
                                     ? Volumes::searchable()
                                     : QStringList{DriveComboBox1->currentText()};
    FindFile->setFileNames(FindFilter);
    FindFile->setLocations(location);
    // No column has this number, so the first header click after a search sorts upwards whichever
    // column it hits.
    SortColumn = -1;
    // Without the reset, a change of language during the search would put the old summary over the
    // current folder.
    m_summary.reset();
    m_found->clear();
    FindButton->setEnabled(false);
    StopButton->setEnabled(true);
    showEyes(true);
    FindFile->start();
    FoundFiles->setFocus();
}

// Closes the eyes at once but leaves the buttons alone: they change back in FindFileSerachFinish,
// so no second search can be started before this one has ended.
void TformFind::StopButtonClick()
{
    showEyes(false);
    FindFile->abort();
    FoundFiles->setFocus();
}

// A repeated click turns the order round, another column starts upwards again: column 1, 1, 2
// gives ascending, descending, ascending.
void TformFind::FoundFilesColumnClick(int column)
{
    if (column == SortColumn) {
        SortDescending = !SortDescending;
    } else {
        SortColumn = column;
        SortDescending = false;
    }
    m_found->sortByText(column, SortDescending);
}

void TformFind::FindFileSearchBegin()
{
    FoldersSearched = 0;
    // No sorting while rows are still being appended; the finish makes the headers clickable
    // again.
    FoundFiles->header()->setSectionsClickable(false);
    SearchStartTick.start();
}

void TformFind::FindFileProgress(const SearchProgress &found)
{
    // Each report carries only its own share of folders, so 40 followed by 25 makes 65. A report
    // without a folder name leaves the last path standing.
    FoldersSearched += found.folders;
    if (!found.lastFolder.isEmpty())
        stStatusfF->setText(found.lastFolder);
    m_found->append(found.matches);
}

void TformFind::FindFileSerachFinish()
{
    // Must be filled before translate(), which writes the status line from it and does nothing
    // while it is empty.
    m_summary = Summary{FoldersSearched, m_found->rowCount(), SearchStartTick.elapsed(),
                        FindFile->wasAborted()};
    translate(languageTable(m_state.settings.Jazyk));
    showEyes(false);
    StopButton->setEnabled(false);
    FindButton->setEnabled(true);
    FoundFiles->header()->setSectionsClickable(true);
}

void TformFind::translate(const LanguageTable &table)
{
    if (m_summary)
        stStatusfF->setText(FindFiles::summary(table, m_summary->folders, m_summary->files,
                                               m_summary->elapsedMs, m_summary->aborted));
}

// The open and closed pictures of an eye share one grid cell, so both pairs have to be switched
// together.
void TformFind::showEyes(bool open)
{
    imEyeLOpen->setVisible(open);
    imEyeROpen->setVisible(open);
    imEyeLClosed->setVisible(!open);
    imEyeRClosed->setVisible(!open);
}

// The Close button, the title bar and Escape all arrive here, since QDialog leads them through
// reject().
void TformFind::done(int result)
{
    FindFile->abort();
    QDialog::done(result);
}
