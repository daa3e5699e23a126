#pragma once

#include "localisation/widgets/WindowTexts.h"

#include <QDialog>
#include <QElapsedTimer>

#include <optional>

class FileSearch;
class FlatButton;
class FoundFilesModel;
class LanguageTable;
class QCheckBox;
class QComboBox;
class QLabel;
class QTreeView;
struct ProgramState;
struct SearchProgress;

// The find-files window: searches one mounted volume, or every ready one, for the program's own
// files on a worker thread and lists what it finds.
class TformFind : public QDialog, public ComposedTexts {
    Q_OBJECT
public:
    explicit TformFind(const ProgramState &state, QWidget *parent = nullptr);
    ~TformFind() override;

    void comboFileChange(int item);
    void checkDrivesClick();
    void FindButtonClick();
    void StopButtonClick();
    void FoundFilesColumnClick(int column);

    // The masks of the next search.
    QString FindFilter;

    FileSearch &search() const { return *FindFile; }
    FoundFilesModel &found() const { return *m_found; }
    QComboBox *fileTypes() const { return comboFile; }
    QComboBox *volumeList() const { return DriveComboBox1; }
    QCheckBox *allVolumes() const { return checkDrives; }
    QLabel *status() const { return stStatusfF; }

    // The status line of the last finished search.
    void translate(const LanguageTable &table) override;

protected:
    void showEvent(QShowEvent *event) override;

public slots:
    void done(int result) override;

private:
    void FindFileSearchBegin();
    void FindFileProgress(const SearchProgress &found);
    void FindFileSerachFinish();
    void showEyes(bool open);
    void fillVolumeList();

    const ProgramState &m_state;
    FileSearch *FindFile = nullptr;
    FoundFilesModel *m_found = nullptr;
    QComboBox *comboFile = nullptr;
    QComboBox *DriveComboBox1 = nullptr;
    QCheckBox *checkDrives = nullptr;
    QLabel *lblDiskyfF = nullptr;
    QTreeView *FoundFiles = nullptr;
    QLabel *stStatusfF = nullptr;
    QLabel *stInfofF = nullptr;
    FlatButton *FindButton = nullptr;
    FlatButton *StopButton = nullptr;
    QLabel *imEyeLOpen = nullptr;
    QLabel *imEyeROpen = nullptr;
    QLabel *imEyeLClosed = nullptr;
    QLabel *imEyeRClosed = nullptr;

    int SortColumn = -1;
    bool SortDescending = false;
    int FoldersSearched = 0;
    QElapsedTimer SearchStartTick;

    // What the status line tells once a search has finished.
    struct Summary {
        int folders = 0;
        int files = 0;
        qint64 elapsedMs = 0;
        bool aborted = false;
    };
    std::optional<Summary> m_summary;
};
