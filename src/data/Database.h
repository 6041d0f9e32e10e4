#pragma once

#include "data/DatabaseTree.h"
#include "data/IndexFilePair.h"
#include "data/IndexSidecar.h"

#include <QSet>
#include <QString>

#include <functional>

#include <memory>
#include <vector>

class QTemporaryDir;

namespace zev {

class CDatasetData;
class DatasetFileReader;

// The database store: an index file (".zvd") listing devices and dataset
// headers, and a data directory beside it with one dataset file per dataset.
// A database "in temporary memory only" has no index file and keeps its
// dataset files as temporary files until it is saved under a name. A
// database read from a ZIP keeps its datasets in the ZIP until they are
// extracted.
//
// Every operation throws CDatasetArchiveException on a file failure and
// leaves the tree as it was before the failing step.
class Database {
public:
    Database(); // a temporary database
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    DatabaseTree& Tree() { return m_tree; }
    const DatabaseTree& Tree() const { return m_tree; }
    const QString& IndexPath() const { return m_indexPath; }
    QString DataDirectory() const;
    QString Title() const;
    bool IsPersistent() const { return m_persistent; }
    bool IsModified() const { return m_modified; }
    bool IsFromZip() const { return !m_zipPath.isEmpty(); }
    // Set by OpenDatabase and ReadZip when the sidecar beside the index was
    // there but could not be read (the datasets then keep their default
    // display settings); empty otherwise.
    const QString& ExtensionsMessage() const { return m_extensionsMessage; }

    // An empty database with an empty index at path and its data directory.
    void CreateDatabase(const QString& path);
    // Reads the index at path (155 when it cannot be opened, 1 when it is no
    // readable index).
    void OpenDatabase(const QString& path);
    // Writes the index of the tree over its file, atomically, with its
    // sidecar, once the dataset files written since the last save are on the
    // disk. A sidecar that cannot be written throws 1902 once the index is
    // written.
    void SaveIndex();
    // What Save As does with the dataset files it copied.
    enum class SourceFiles { Remove, Keep };
    // Moves the database to a new index path: the dataset files are copied to
    // the new data directory under their new names, the new index is written,
    // and only then are the old files removed, unless they are to be kept (a
    // read-only database stays whole). A path that reaches this database's
    // own index by another name saves the index in place; a file that is
    // already the same file under its new name stays as it is. A database
    // found at path is replaced (the caller asks first): it stays whole until
    // every copy is complete beside its files, and its dataset files that the
    // new database does not use go once the new index is written.
    void SaveAs(const QString& path, SourceFiles source = SourceFiles::Remove);

    // Adds a dataset under the device of that serial number (appended to its
    // list), assigns the copy number and writes the first sub-dataset.
    DatasetNode& AddDataset(const QString& serialNumber, std::unique_ptr<CDatasetHeader> header,
                            const CDatasetData& content);
    // Appends one more sub-dataset to the node's dataset file.
    void AppendSubDataset(DatasetNode& node, const CDatasetData& content);
    // Makes `comment` the dataset's comment: in every sub-dataset of its
    // file and in its header (the index is not saved here). Throws
    // CDatasetArchiveException and leaves file and header as they were.
    void SetDatasetComment(DatasetNode& node, const QString& comment);
    // Sub-dataset `index` (from 0) of the node. A UMTS dataset of an older
    // database takes its recorded display choices into its header here
    // (TakeRecordedDisplayChoices).
    std::unique_ptr<CDatasetData> ReadSubDataset(DatasetNode& node, int index);
    // A reader of the node's sub-datasets that reads its file once, for
    // walks over many sub-datasets of one dataset.
    std::unique_ptr<DatasetFileReader> ReadSubDatasets(DatasetNode& node);

    // Removes the selected datasets and their files and the devices left
    // empty. A persistent database saves its index first and removes the
    // files only then: a failed save throws and leaves the tree, the index
    // and the files as they were. Returns false when some dataset file could
    // not be deleted.
    bool DeleteDatasets();
    // Rebuilds the tree from the dataset files of the data directory; ends
    // with 227 on the first file that cannot be read, keeping what was read.
    void RebuildIndex();
    // Takes the database at path, whether or not its index can be read, and
    // rebuilds its index from its data directory. The new index replaces the
    // old one only once the rebuild is complete: a failed rebuild leaves the
    // old index file as it was.
    void RebuildIndexAt(const QString& path);
    // Copies the selected datasets of this database into the target, each
    // under the device of its serial number with a new copy number and its
    // dataset file copied (or extracted) to its new name.
    void CopyDatasetsTo(Database& target);

    // Writes the selected datasets as a ZIP with its own index. `keepGoing`,
    // when given, is asked before each dataset file is added (with the
    // number added so far and the total); when it says no, the ZIP is
    // dropped, the file at path stays as it was and WriteZip returns false.
    bool WriteZip(const QString& path, const std::function<bool(int done, int total)>& keepGoing = {});
    // Reads the index of a ZIP written by WriteZip into a new database whose
    // datasets stay in the ZIP until read or copied.
    static std::unique_ptr<Database> ReadZip(const QString& path);

    // ---- work on a worker thread without touching this database ----------------
    // A database that collects an import beside this one: its dataset files
    // are made in this database's data directory (in the temporary directory
    // for a temporary database) under names of their own, and nothing here
    // changes. Made on this database's thread.
    std::unique_ptr<Database> NewStaging() const;
    // Takes over every dataset of a staging database, on this database's
    // thread: each is appended under the device of its serial number with
    // its copy number and file name here. A persistent database then saves
    // its index. Returns how many datasets were taken; what could not be
    // taken stays in the staging database (and goes with it) and throws.
    int AdoptStaged(Database& staging);
    // A copy of the tree for a reader on a worker (an export): the same
    // dataset files and selection, owned by this database; the copy never
    // deletes a file.
    std::unique_ptr<Database> ReadingCopy() const;

    // Total size in bytes of all dataset files.
    qint64 ContentSize();

    // Every dataset node in tree order.
    std::vector<DatasetNode*> AllDatasets();
    // Selects or clears every dataset.
    void SelectAll(bool selected);

private:
    QString NewDatasetPath(const QString& serialNumber, CDatasetHeader& header, const DeviceNode& device);
    QString DatasetPathFor(const QString& dataDirectory, const QString& title, const QString& serialNumber,
                           const CDatasetHeader& header) const;
    // Makes sure a dataset of a ZIP database is on disk.
    void EnsureExtracted(DatasetNode& node);
    void DeleteTemporaryFiles();
    // Writes the index of the tree, and the files that go with an index,
    // for the database at path (Save As).
    IndexPairSave WriteIndexFilesTo(const QString& path);
    // Makes the database the persistent one at path with the given tree.
    void ServePersistentIndex(const QString& path, DatabaseTree tree);

    DatabaseTree m_tree;
    QString m_indexPath;
    bool m_persistent = false;
    bool m_modified = false;
    QString m_zipPath;
    std::unique_ptr<QTemporaryDir> m_extractDirectory;
    // Dataset files written since the index was last saved.
    QSet<QString> m_unsynced;
    // The sidecar generation that belongs to the index on disk, and whether
    // the sidecar found there was damaged.
    SidecarGeneration m_savedExtensions;
    bool m_sidecarDamaged = false;
    QString m_extensionsMessage;
    // A staging database's folder for its new dataset files.
    QString m_stagingDirectory;
    // A reading copy: the files belong to the database it was made from.
    bool m_borrowsFiles = false;
};

} // namespace zev
