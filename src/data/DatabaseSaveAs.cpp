// Save As: moving a database to a new index path.
#include "data/Database.h"

#include "data/DatasetArchiveException.h"
#include "data/DatasetFileName.h"
#include "data/FileIdentity.h"
#include "data/IndexFile.h"
#include "data/IndexFilePair.h"
#include "data/SafeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <set>

namespace zev {
namespace {

void MakeDirectoryFor(const QString& directory)
{
    if (!QDir().mkpath(directory) || !QFileInfo(directory).isDir())
        throw CDatasetArchiveException(dbmsg::CreateDataDirectory, directory);
}

// The dataset files of the database at path, as its index names them; none
// when there is no readable index.
QStringList DatasetFilesOf(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    Database other;
    try {
        other.OpenDatabase(path);
    } catch (const CDatasetArchiveException&) {
        return {};
    }
    QStringList files;
    for (const DatasetNode* node : other.AllDatasets())
        files << node->filePath;
    return files;
}

} // namespace

IndexPairSave Database::WriteIndexFilesTo(const QString& path)
{
    return SaveIndexPair(path, m_tree, SidecarGeneration(), false);
}

void Database::SaveAs(const QString& path, SourceFiles source)
{
    if (m_persistent && IsSameDatabasePath(path, m_indexPath)) {
        SaveIndex();
        return;
    }
    const QString directory = DataDirectoryOf(path);
    const QString title = DatabaseTitleOf(path);
    MakeDirectoryFor(directory);
    const QStringList replaced = DatasetFilesOf(path);

    // Every dataset file is first copied beside its new name; the files at
    // the new names (those of a database being replaced) stay whole until
    // every copy is complete.
    struct Move {
        DatasetNode* node;
        QString newPath;
        bool copied = false; // false: the file already is the new one
    };
    std::vector<Move> moves;
    const auto copyOf = [](const Move& move) { return move.newPath + QStringLiteral(".part"); };
    const auto dropCopies = [&moves, &copyOf](std::size_t from) {
        for (std::size_t i = from; i < moves.size(); ++i) {
            if (moves[i].copied)
                QFile::remove(copyOf(moves[i]));
        }
    };
    for (const auto& device : m_tree.Devices()) {
        for (const auto& dataset : device->datasets) {
            Move move{dataset.get(),
                      DatasetPathFor(directory, title, device->device.SerialNumber(), *dataset->header)};
            try {
                EnsureExtracted(*dataset);
            } catch (const CDatasetArchiveException&) {
                dropCopies(0);
                throw;
            }
            move.copied = !IsSameFile(move.newPath, dataset->filePath);
            if (move.copied) {
                QFile::remove(copyOf(move));
                if (!QFile::copy(dataset->filePath, copyOf(move))) {
                    QFile::remove(copyOf(move));
                    dropCopies(0);
                    throw CDatasetArchiveException(dbmsg::WriteDataset, move.newPath);
                }
            }
            moves.push_back(move);
        }
    }
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (moves[i].copied && !RenameOver(copyOf(moves[i]), moves[i].newPath)) {
            dropCopies(i);
            throw CDatasetArchiveException(dbmsg::WriteDataset, moves[i].newPath);
        }
    }
    // Files of this database and the new names: none of them is the
    // replaced database's leftover.
    std::set<FileIdentity> inUse;
    for (const Move& move : moves) {
        for (const QString& file : {move.newPath, move.node->filePath}) {
            if (const auto id = FileIdentityOf(file))
                inUse.insert(*id);
        }
    }
    const IndexPairSave saved = WriteIndexFilesTo(path);

    for (const Move& move : moves) {
        // Files extracted from a ZIP go with their temporary directory.
        if (move.copied && !IsFromZip() && source == SourceFiles::Remove)
            QFile::remove(move.node->filePath);
        move.node->filePath = move.newPath;
        move.node->zipEntry.clear();
    }
    for (const QString& file : replaced) {
        const auto id = FileIdentityOf(file);
        if (id && inUse.count(*id) == 0)
            QFile::remove(file);
    }
    m_indexPath = path;
    m_persistent = true;
    m_modified = false;
    m_zipPath.clear();
    m_extractDirectory.reset();
    m_savedExtensions = saved.onDisk;
    m_sidecarDamaged = false;
    m_extensionsMessage.clear();
    if (saved.sidecarError)
        throw *saved.sidecarError;
}

} // namespace zev
