/*
 * Declares the limit curve point and the standard object, which has two entry lists selected by
 * list index. Every list-indexed call goes through Curve, which maps index 1 to the H-field curve
 * and every other index to the E-field curve. Because of this mapping, an out-of-range list index
 * never reaches outside the two-element array.
 */
#pragma once

#include "config/ConfigItem.h"
#include "config/EntryList.h"

namespace zev {

// A point of an exposure limit curve.
struct StandardPoint {
    // Matches the three columns that Field answers for.
    static constexpr int kFieldCount = 3;
    StandardPoint();
    // It delegates first so the fields are bound to their shared descriptors. The frequency is a
    // double, while the limit and the steepness are floats.
    StandardPoint(double hertz, float limit, float steepnessValue) : StandardPoint()
    {
        frequency.SetValue(hertz);
        value.SetValue(limit);
        steepness.SetValue(steepnessValue);
    }
    FieldValue& Field(int column);
    // Reuses the non-const switch by casting away const; the result is handed back as a const
    // reference.
    const FieldValue& Field(int column) const { return const_cast<StandardPoint*>(this)->Field(column); }
    // Points are ordered by frequency alone; for example, points at 10 MHz and 1 MHz sort as 1
    // MHz, then 10 MHz.
    double SortKey() const { return frequency.Value(); }

    FrequencyValue frequency;
    RealValue value;
    RealValue steepness;
};

// An exposure standard: the E-field limit curve (list 0) and the H-field
// limit curve (list 1), each 1..10 points.
class StandardItem : public ListConfigItem {
public:
    static constexpr int kEFieldList = 0;
    static constexpr int kHFieldList = 1;

    StandardItem();

    std::unique_ptr<ConfigItem> Clone() const override;
    bool ParseText(const QStringList& tokens) override;
    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;
    QString FormatText() const override;
    TableLayout GetTableLayout() const override { return {true, true}; }
    ConfigTableType TableType() const override { return ConfigTableType::Standards; }
    QList<FieldValue*> HeadFields() override { return {&m_shortName, &m_longName}; }

    int MinEntries() const override { return 1; }
    int MaxEntries() const override { return 10; }
    // Two lists make the editor and the report walk list 0 (E-field) and list 1 (H-field).
    int ListCount() const override { return 2; }
    int EntryCount(int list = 0) const override { return Curve(list).Count(); }
    QList<FieldValue*> EntryFields(int row, int list = 0) override { return Curve(list).Fields(row); }
    using ListConfigItem::EntryFields;
    int AppendEntry(int list = 0) override;
    void DeleteEntries(const QList<int>& rows, int list = 0) override { Curve(list).Delete(rows); }
    QStringList EntryColumnLabels(int list = 0) const override;
    int ImportEntries(const QStringList& tokens, int list = 0) override;
    // After an editor change: re-sort that list; returns the changed row's new place.
    int EntryChanged(int row, int list) { return Curve(list).Sort(row); }

    // For example, Curve(1) gives the H-field curve, while Curve(0), Curve(-1) and Curve(5) all
    // give the E-field curve.
    EntryList<StandardPoint>& Curve(int list) { return m_curves[list == kHFieldList ? 1 : 0]; }
    const EntryList<StandardPoint>& Curve(int list) const { return m_curves[list == kHFieldList ? 1 : 0]; }

protected:
    QString StatusLabel(int list) const override;

private:
    // Index 0 holds the E-field curve and index 1 the H-field curve, matching the serialised and
    // text order.
    EntryList<StandardPoint> m_curves[2];
};

} // namespace zev
