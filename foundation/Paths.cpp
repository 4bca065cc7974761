/*
 * Splits path texts at their last "/" and last ".", and makes relative names absolute by putting
 * the program folder in front. SplitPathPieces decides where folder, name and extension part;
 * AppFolderText supplies the program folder. The CCharW functions build their result as
 * std::u16string first and then copy it out.
 */
#include "foundation/Paths.h"

#include "foundation/CCharW.h"
#include "platform/AppFolder.h"
#include "platform/FileNames.h"
#include "platform/PathSyntax.h"

namespace {

constexpr char16_t kSeparator = u'/';

void AppendSeparatorUnlessEmpty(std::u16string& path) {
    if (!path.empty() && path.back() != kSeparator) {
        path += kSeparator;
    }
}

std::u16string ProgramFileStem() {
    std::u16string file = FileNameToText(GetProgramFileName());
    return SplitPathPieces(file).name;
}

} // namespace

std::u16string AppFolderText() {
    return FileNameToText(GetProgramFolder());
}

PathPieces SplitPathPieces(std::u16string_view path) {
    size_t slash = path.rfind(kSeparator);
    size_t nameStart = slash == std::u16string_view::npos ? 0 : slash + 1;
    std::u16string_view rest = path.substr(nameStart);
    // Searched only behind the last "/", so a dot in a folder name starts no extension: "/a.b/c"
    // gives "/a.b/", "c" and "".
    size_t dot = rest.rfind(u'.');
    PathPieces pieces;
    pieces.folder = path.substr(0, nameStart);
    pieces.name = rest.substr(0, dot);
    pieces.ext =
        dot == std::u16string_view::npos ? std::u16string() : std::u16string(rest.substr(dot));
    return pieces;
}

void GetAppFolder(CCharW& out) {
    out.SetText(AppFolderText().c_str());
}

void GetFolderPart(CCharW& out, const char16_t* path) {
    out.SetText(SplitPathPieces(path).folder.c_str());
}

void SplitPath(CCharW& ext, CCharW& name, CCharW& folder, const char16_t* path) {
    // The pieces are copies, so path may point into one of the three outputs.
    PathPieces pieces = SplitPathPieces(path);
    folder.SetText(pieces.folder.c_str());
    name.SetText(pieces.name.c_str());
    ext.SetText(pieces.ext.c_str());
}

// Subfolders of a relative path are kept, unlike in ResolveFilePath: "a/b" becomes the program
// folder + "a/b/".
void ResolveFolderPath(CCharW& out, const char16_t* p) {
    std::u16string_view given(p);
    std::u16string resolved =
        IsAbsolutePath(given) ? std::u16string(given) : AppFolderText() + std::u16string(given);
    AppendSeparatorUnlessEmpty(resolved);
    out.SetText(resolved.c_str());
}

void ResolveFilePath(CCharW& out, const char16_t* p) {
    PathPieces pieces = SplitPathPieces(p);
    const bool hadExtension = !pieces.ext.empty();
    // A lone final dot counts as an extension, so "a." gets no ".txt".
    if (!hadExtension) {
        pieces.ext = u".txt";
    }
    std::u16string resolved;
    if (!IsAbsolutePath(pieces.folder)) {
        // A folder given without the root is dropped: relative names live in the program folder.
        resolved = AppFolderText() + pieces.name + pieces.ext;
    } else if (hadExtension) {
        resolved = p;
    } else {
        resolved = pieces.folder + pieces.name + pieces.ext;
    }
    out.SetText(resolved.c_str());
}

void GetIniPath(CCharW& out) {
    out.SetText((AppFolderText() + ProgramFileStem() + u".ini").c_str());
}

void MakeAppRelative(CCharW& text) {
    std::u16string folder = AppFolderText();
    AppendSeparatorUnlessEmpty(folder);
    std::u16string current = text.GetText();
    // Comparing with the final "/" included keeps "/app2/x" from matching the program folder
    // "/app/"; the folder written without it, "/app", becomes empty below.
    if (current.starts_with(folder)) {
        text.SetText(current.substr(folder.size()).c_str());
    } else if (current == std::u16string_view(folder).substr(0, folder.size() - 1)) {
        text.SetText(u"");
    }
}

int IsDriveRoot(const char16_t* text) {
    return IsRootPath(text) ? 1 : 0;
}
