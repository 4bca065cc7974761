/*
 * Wraps five ways of writing a file in lambdas of one shape, path in and success out, so a test
 * can run them all in one loop. The wrapped calls differ in how they take their text and in which
 * result means success, and each lambda hides that.
 */
#include "support/DiskWriters.h"

#include "foundation/CCharArrayW.h"
#include "foundation/CCharW.h"
#include "foundation/CIniStore.h"
#include "foundation/IniProfile.h"
#include "foundation/TextFiles.h"
#include "platform/FileNames.h"

namespace {

std::u16string LongText() {
    // In UTF-8 this character takes three bytes, so the text is 12000 bytes long, well above the
    // 2016 bytes of kOldContent.
    return std::u16string(4000, u'あ');
}

} // namespace

const std::string kOldContent = "[Window]\nTab=1\n" + std::string(2000, 'x') + "\n";

const std::vector<Writer> kWriters = {
    {"SaveText",
     [](const std::string& path) {
         CCharW text(LongText().c_str());
         CCharW target(FileNameToText(path).c_str());
         return SaveText(text, target, CollisionPolicy::Overwrite) == 0;
     }},
    {"SaveLines",
     [](const std::string& path) {
         CCharArrayW lines;
         for (int i = 0; i < 100; ++i) {
             lines.Add(u"SOLBA|VENTE|ぷよぷよ名人");
         }
         CCharW target(FileNameToText(path).c_str());
         return SaveLines(lines, target, CollisionPolicy::Overwrite) == 0;
     }},
    {"AppendText",
     [](const std::string& path) {
         // Success is 1 here, while the other four calls answer 0.
         return AppendText(CCharW(LongText().c_str()), FileNameToText(path).c_str()) == 1;
     }},
    {"CIniStore::Save",
     [](const std::string& path) {
         CIniStore store;
         if (store.Load(FileNameToText(path).c_str()) != 0) {
             return true; // counts as a failure of the test below: the old file was readable
         }
         store.Set(u"DividingDriver", u"Folder", LongText().c_str());
         return store.Save() == 0;
     }},
    {"WriteProfileString",
     [](const std::string& path) {
         return WriteProfileString(u"DividingDriver", u"Folder", LongText().c_str(),
                                   FileNameToText(path).c_str()) == 0;
     }},
};

std::string WriterName(const Writer& writer) {
    const std::string name = writer.name;
    // Keeps what follows the last colon, since test names may not contain one: "CIniStore::Save"
    // becomes "Save". Without a colon, rfind gives npos, npos + 1 wraps to 0 and the whole name
    // stays.
    return name.substr(name.rfind(':') + 1);
}
