/*
 * Declares the polymorphic field values. FieldValue holds a pointer to a static FieldDescriptor
 * and defines the instrument text, editor text and archive forms; one subclass per field kind
 * stores the typed data. Callers copy values through Clone and compare them with IsEqual, but only
 * against a value of the same kind. The base copy operations are protected, so a value is copied
 * only as its concrete type and never sliced. The byte inversion used for text stored in files
 * closes the file.
 */
#pragma once

#include "config/FieldDescriptor.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>

namespace zev {

class ArchiveReader;
class ArchiveWriter;

// A typed value bound to its static descriptor. Three forms exist for every
// kind: the instrument text (ToText/SetFromText), the display text shown and
// typed in the editor (ToDisplayText/SetFromDisplayText) and the file
// encoding (Serialize). A failed Set... leaves the value unchanged.
class FieldValue {
public:
    // The descriptor is borrowed, not owned, and must outlive the value. It must not be null,
    // because Label, Descriptor and Kind dereference it.
    explicit FieldValue(const FieldDescriptor* descriptor) : m_descriptor(descriptor) {}
    virtual ~FieldValue() = default;

    // Compares with a value of the same kind.
    virtual bool IsEqual(const FieldValue& other) const = 0;
    // Returns a copy of the concrete type, which is the only way to copy a value held through a
    // base reference.
    virtual std::unique_ptr<FieldValue> Clone() const = 0;
    virtual bool SetFromText(const QString& text) = 0;
    // By default the editor text follows the instrument-text rule; kinds whose display form
    // differs override this.
    virtual bool SetFromDisplayText(const QString& text) { return SetFromText(text); }
    virtual QString Label() const { return m_descriptor->Label(); }
    virtual QString ToText() const = 0;
    virtual QString ToDisplayText() const = 0;
    virtual void Serialize(ArchiveWriter& archive) const = 0;
    // The reader overload is non-const because it replaces the value with what the archive holds.
    virtual void Serialize(ArchiveReader& archive) = 0;

    const FieldDescriptor& Descriptor() const { return *m_descriptor; }
    FieldKind Kind() const { return m_descriptor->kind; }

protected:
    // Protected so that only subclasses, which make their own copies public, can copy the base
    // part.
    FieldValue(const FieldValue&) = default;
    FieldValue& operator=(const FieldValue&) = default;

    // A plain pointer, so copy assignment also rebinds the target to the source's descriptor.
    const FieldDescriptor* m_descriptor;
};

class TextValue : public FieldValue {
public:
    explicit TextValue(const FieldDescriptor* descriptor, QString text = QString())
        : FieldValue(descriptor), m_text(std::move(text)) {}
    TextValue(const TextValue&) = default;
    TextValue& operator=(const TextValue&) = default;

    bool IsEqual(const FieldValue& other) const override;
    std::unique_ptr<FieldValue> Clone() const override;
    bool SetFromText(const QString& text) override;
    QString ToText() const override { return m_text; }
    QString ToDisplayText() const override { return m_text; }
    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;

    const QString& Text() const { return m_text; }
    // Stores the text without the length check (callers that cut to length).
    void SetText(const QString& text) { m_text = text; }

private:
    QString m_text;
};

class EnumValue : public FieldValue {
public:
    // Neither the constructor nor SetIndex checks the index; IsValid reports whether it fits the
    // keywords.
    explicit EnumValue(const FieldDescriptor* descriptor, int index = 0) : FieldValue(descriptor), m_index(index) {}
    EnumValue(const EnumValue&) = default;
    EnumValue& operator=(const EnumValue&) = default;

    bool IsEqual(const FieldValue& other) const override;
    std::unique_ptr<FieldValue> Clone() const override;
    bool SetFromText(const QString& text) override;
    // The keyword; an index outside the keyword list is an internal error
    // and gives an empty text.
    QString ToText() const override;
    QString ToDisplayText() const override { return ToText(); }
    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;

    int Index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    // Checks only the keyword list, not displayNames.
    bool IsValid() const { return m_index >= 0 && m_index < m_descriptor->keywords.size(); }

private:
    std::int32_t m_index;
};

class RealValue : public FieldValue {
public:
    explicit RealValue(const FieldDescriptor* descriptor, float value = 0.0f) : FieldValue(descriptor), m_value(value)
    {
    }
    RealValue(const RealValue&) = default;
    RealValue& operator=(const RealValue&) = default;

    bool IsEqual(const FieldValue& other) const override;
    std::unique_ptr<FieldValue> Clone() const override;
    bool SetFromText(const QString& text) override;
    bool SetFromDisplayText(const QString& text) override;
    QString ToText() const override;
    QString ToDisplayText() const override;
    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;

    float Value() const { return m_value; }
    void SetValue(float value) { m_value = value; }

private:
    // Stored as a 32-bit float to match FieldKind::Real, so values given as double are narrowed.
    float m_value;
};

class FrequencyValue : public FieldValue {
public:
    explicit FrequencyValue(const FieldDescriptor* descriptor, double value = 0.0)
        : FieldValue(descriptor),
          m_value(value)
    {
    }
    FrequencyValue(const FrequencyValue&) = default;
    FrequencyValue& operator=(const FrequencyValue&) = default;

    bool IsEqual(const FieldValue& other) const override;
    std::unique_ptr<FieldValue> Clone() const override;
    bool SetFromText(const QString& text) override;
    bool SetFromDisplayText(const QString& text) override;
    QString ToText() const override;
    QString ToDisplayText() const override;
    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;

    double Value() const { return m_value; }
    void SetValue(double value) { m_value = value; }

private:
    // Hertz, kept as a double so that large frequencies keep their digits.
    double m_value;
};

class IntegerValue : public FieldValue {
public:
    explicit IntegerValue(const FieldDescriptor* descriptor, std::int16_t value = 0)
        : FieldValue(descriptor),
          m_value(value)
    {
    }
    IntegerValue(const IntegerValue&) = default;
    IntegerValue& operator=(const IntegerValue&) = default;

    bool IsEqual(const FieldValue& other) const override;
    std::unique_ptr<FieldValue> Clone() const override;
    bool SetFromText(const QString& text) override;
    QString ToText() const override;
    QString ToDisplayText() const override { return ToText(); }
    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;

    std::int16_t Value() const { return m_value; }
    void SetValue(std::int16_t value) { m_value = value; }

private:
    // The descriptor's optional range is not enforced by SetValue.
    std::int16_t m_value;
};

class DateValue : public FieldValue {
public:
    explicit DateValue(const FieldDescriptor* descriptor) : FieldValue(descriptor) {}
    DateValue(const DateValue&) = default;
    DateValue& operator=(const DateValue&) = default;

    bool IsEqual(const FieldValue& other) const override;
    std::unique_ptr<FieldValue> Clone() const override;
    bool SetFromText(const QString& text) override;
    bool SetFromDisplayText(const QString& text) override;
    QString ToText() const override;
    QString ToDisplayText() const override;
    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;

    int Day() const { return m_day; }
    int Month() const { return m_month; }
    int Year() const { return m_year; } // two-digit year 0..99
    void Set(int day, int month, int year);
    // Keeps only year % 100. InstrumentDateToDisplay later expands every stored year to 20xx.
    void SetDate(const QDate& date) { Set(date.day(), date.month(), date.year() % 100); }

private:
    // These defaults equal "01.01.00", the value an empty display text sets.
    std::int32_t m_day = 1;
    std::int32_t m_month = 1;
    std::int32_t m_year = 0;
};

class TimeValue : public FieldValue {
public:
    explicit TimeValue(const FieldDescriptor* descriptor) : FieldValue(descriptor) {}
    TimeValue(const TimeValue&) = default;
    TimeValue& operator=(const TimeValue&) = default;

    bool IsEqual(const FieldValue& other) const override;
    std::unique_ptr<FieldValue> Clone() const override;
    bool SetFromText(const QString& text) override;
    bool SetFromDisplayText(const QString& text) override;
    QString ToText() const override;
    QString ToDisplayText() const override { return ToText(); }
    void Serialize(ArchiveWriter& archive) const override;
    void Serialize(ArchiveReader& archive) override;

    int Hours() const { return m_hours; }
    int Minutes() const { return m_minutes; }
    int Seconds() const { return m_seconds; }
    void Set(int hours, int minutes, int seconds);

private:
    std::int32_t m_hours = 0;
    std::int32_t m_minutes = 0;
    std::int32_t m_seconds = 0;
};

// Text fields are stored in files as Windows-1252 bytes, each byte inverted,
// which is its own inverse ("ABC" is stored as 0xBE 0xBD 0xBC).
inline char ScrambleByte(char byte) { return char(~static_cast<unsigned char>(byte)); }
QByteArray ScrambleBytes(QByteArray bytes);

} // namespace zev
