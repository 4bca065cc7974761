#pragma once
// Reads the index's rows and believes none that damage could have changed: each row must match
// its check and lie in the folder asked for, and rows that come in key order must come strictly
// in that order, as a sound b-tree gives them.
#include "record/IndexKeys.h"
#include "record/IndexRow.h"

#include <string>

class CSqliteStatement;

enum class RowPart {
    Stamp, // the key and the stamp: what the scan compares with the files
    Head,  // the key and the head: what the tables are made from
};

// The columns of part that a reader needs, and the checks, for a statement ending in fromWhere.
std::string SelectIndexRows(RowPart part, const char* fromWhere);

enum class RowOrder {
    ByKey,  // the statement walks the keys (or the folder index, which ends in them) in order
    AsAsked // the statement sorts the rows by other columns
};

class CIndexRowReader {
public:
    // statement selects SelectIndexRows(part) of the files under the folder of keys (only those
    // directly in it unless recursive).
    CIndexRowReader(CSqliteStatement& statement, const FolderKeys& keys, bool recursive,
                    RowPart part, RowOrder order)
        : statement(statement), keys(keys), recursive(recursive), part(part), order(order) {}

    // 1 with the next row in Row() (its part filled in), 0 after the last, or an IndexFailure:
    // kIndexBroken for a row that damage changed or moved.
    int Next();
    // Valid until the next call of Next.
    const IndexRow& Row() const { return row; }
    // The row's head check: checked for RowPart::Head, as stored for RowPart::Stamp.
    uint64_t RowHeadCheck() const { return headCheck; }
    // Of the rows read so far.
    const RowSetDigest& Digest() const { return digest; }

private:
    bool ReadPart();
    bool InFolder() const;
    bool InOrder() const;

    CSqliteStatement& statement;
    const FolderKeys& keys;
    bool recursive;
    RowPart part;
    RowOrder order;
    IndexRow row;
    uint64_t headCheck = 0;
    std::string lastKey;
    bool first = true;
    RowSetDigest digest;
};
