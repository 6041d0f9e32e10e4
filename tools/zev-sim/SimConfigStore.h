#pragma once

// The instrument's configuration store: five tables of 20 slots holding
// object texts, their selections, and 20 setup slots. Shared by the state
// queries and the configuration transfer commands of the virtual instrument.
#include <QList>
#include <QString>

#include <memory>

// One stored object: the names the list shows and the whole instrument text.
struct StoredObject {
    QString shortName;
    QString longName;
    QString text;
};

// A stored setup. The instrument keeps which component of each kind it was
// made with in its data string, as "A<slot>=<long name>|C...|S...|V...|N...",
// and the measurement mode it was stored in (empty for a setup written from
// the PC, whose recall leaves the mode as it is).
struct StoredSetup {
    QString name;
    QString date;
    QString time;
    QString data;
    QString mode;
    bool IsEmpty() const { return name.isEmpty(); }
};

// The five tables of stored objects, 20 objects each; the selection of each.
struct SimConfigStore {
    QList<StoredObject> objects[5];
    int selection[5] = {1, 1, 1, 0, 1};
    // Selection queries of antenna (0) and cable (1) so far.
    int selectionQueries[2] = {0, 0};
    QList<StoredSetup> setups;
};

// The one store of this instrument, filled with its factory contents.
std::shared_ptr<SimConfigStore> SharedConfigStore();

// Table order of the store: 0 antennas, 1 cables, 2 service tables,
// 3 cell-name tables, 4 standards; the setup data letters in component order.
QString SetupDataFor(const SimConfigStore& store, const int slotOf[5]);

QString Cr();

QString AntennaText(const QString& s, const QString& l, const QString& property, double from, double to);

// "CT_xxx_LST?": one record per slot, "short,long" or "<slot>,noData".
QString ListAnswer(const QList<StoredObject>& table);

// "TABLE:SLOT=NAME" (TABLE one of ANT, CBL, SRV, CLN, STN): gives the object
// in that slot another long name, in its list record and its text. False
// when the slot is empty or the text does not fit.
bool RenameStoredObject(SimConfigStore& store, const QString& spec);
