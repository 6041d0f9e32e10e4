#pragma once

#include "config/FieldDescriptor.h"
#include "config/FieldValue.h"

#include <memory>

namespace zev {

class ArchiveReader;

// Keyword lists of the flag fields of dataset contents and records.
namespace flag {
constexpr int Av = 0; // averaging not complete
constexpr int Ok = 1; // "OK" in the average and overdrive lists (the noise list has it at 2)
constexpr int Ov = 0;
constexpr int MaxOv = 2;
constexpr int NoiseUnchecked = 0;
constexpr int NoiseLow = 1;
constexpr int NoiseOk = 2;
} // namespace flag

const FieldDescriptor& AverageFlagElement();   // "AV,OK"
const FieldDescriptor& OverdriveFlagElement(); // "OV,OK,MAX_OV"
const FieldDescriptor& RecordOverdriveFlagElement(); // "OV,OK" (list and history records)
const FieldDescriptor& NoiseFlagElement();     // "UNCHECKED,LOW,OK"
const FieldDescriptor& SelectedElement();      // "Yes,No"

// The element of a dataset parameter or header element by label number
// (rows of the parameter table and the five header elements); nullptr for
// any other label.
const FieldDescriptor* DatasetElement(int label);

// A new value of the descriptor's kind with its default value.
std::unique_ptr<FieldValue> MakeFieldValue(const FieldDescriptor* descriptor);

// The label with "%s" replaced: by the element's own unit, or by the dataset's
// unit keyword for elements whose unit is the dataset's.
QString ElementLabel(const FieldDescriptor& descriptor, const QString& datasetUnit);

// Reads an element from a file; an enum index outside its keyword list is a
// format error (ArchiveError), as no later text form could show it.
void ReadElement(FieldValue& value, ArchiveReader& archive);

// Copies a value between elements of possibly different kinds: numbers as
// numbers (no text round trip that would cut digits), the rest as text.
bool CopyFieldValue(const FieldValue& from, FieldValue& to);

} // namespace zev
