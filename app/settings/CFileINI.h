#pragma once
// The settings file: typed reads and writes with the escaping of free text, and every save and
// restore of the window and its pages. The keys of each page are listed in
// app/settings/PageKeys.cpp.
#include <memory>
#include <string>

class CDlgBase;
class CIniStore;
class QWidget;
struct PageKeys;

// The three minimise options; only the value 1 switches one on.
struct MinimizeOptions {
    int minimizeToTray = 0;
    int hideOnMinimize = 0;
    int trayIfBusyElseHide = 0;
};

// The exact-values page's own settings.
struct ExactPageSettings {
    int chart = 0;            // the chart shown, 0..2
    std::u16string pngFolder; // where the last PNG was saved; empty: the program folder
};

class CFileINI {
public:
    // The settings file in the program folder (per-user, portable or QUORVANE_HOME).
    CFileINI();
    explicit CFileINI(const std::u16string& path);
    CFileINI(const CFileINI&) = delete;
    CFileINI& operator=(const CFileINI&) = delete;
    virtual ~CFileINI();

    std::u16string ReadText(const char16_t* section, const char16_t* key,
                            const char16_t* defaultText);
    int ReadInt(const char16_t* section, const char16_t* key, int defaultValue);
    void WriteText(const char16_t* section, const char16_t* key, const std::u16string& text);
    void WriteInt(const char16_t* section, const char16_t* key, int value);
    const char16_t* KeyName(const char16_t* prefix, int index);

    void RestoreWindowPosition(QWidget& window);
    // onMove: the save after a move, which also skips the position (0, 0).
    void SaveWindowPosition(const QWidget& window, bool onMove);
    MinimizeOptions ReadOptions();
    void RestoreTab(CDlgBase& window);
    void SaveTab(int selectedTab);

    void RestoreSimulationPage(QWidget& page);
    void SaveSimulationPage(QWidget& page);
    void RestoreTallyPage(QWidget& page);
    void SaveTallyPage(QWidget& page);
    void RestoreRecordPage(QWidget& page);
    void SaveRecordPage(QWidget& page);
    ExactPageSettings ReadExactPage();
    void SaveExactPage(const ExactPageSettings& page);

    const std::u16string& GetPath() const { return path; }

private:
    // Reads and writes between these see the file as it was at the start, and the writes reach it
    // once, at the end. syncToDisk off: the file is replaced without waiting for the disk
    // (frequent saves).
    void BeginBatch();
    void EndBatch(bool syncToDisk = true);
    void RestorePage(QWidget& page, const PageKeys& keys);
    void SavePage(QWidget& page, const PageKeys& keys);

    std::u16string path;
    std::u16string keyBuffer;
    std::unique_ptr<CIniStore> store;
    int batchDepth = 0;
};
