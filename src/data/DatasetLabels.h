/*
 * Named label numbers for dataset parameters, header elements and record fields, gathered so that
 * every file refers to an element by one shared number. None of them is derived from another. Some
 * numbers are also used by the display settings (Unit, Display, Column, ExtrPol, ExtrPolFactor,
 * Threshold, YScaleRef, YScaleRange), so a setting and a parameter with the same number name the
 * same element.
 */
#pragma once

namespace zev::label {

// Label numbers of the dataset parameters, header elements and record fields.
// A label number names one element throughout the program (grid rows,
// exports, the parameter maps of headers and contents).
constexpr int Sub = 167;
// From here to AntennaCalibrationDate the constants follow the row order of the dataset parameter
// table, not numeric order: Fcent (312) sits between Fmax (345) and Rbw (377).
constexpr int DatasetType = 340;
constexpr int StoreMode = 341;
constexpr int Date = 342;
constexpr int Time = 343;
constexpr int Fmin = 344;
constexpr int Fmax = 345;
constexpr int Fcent = 312;
constexpr int Rbw = 377;
constexpr int MeasRange = 375;
// setting::Unit has the same number, and the display settings take the descriptor of their Unit
// setting from this dataset element.
constexpr int Unit = 379;
constexpr int ResultType = 378;
constexpr int Detector = 384;
constexpr int AverageType = 769;
constexpr int AverageTime = 770;
constexpr int NumberOfAverages = 376;
constexpr int ListAverageTime = 385;
constexpr int AverageFlag = 386;
constexpr int OverdriveFlag = 387;
constexpr int NoiseThresholdFactor = 771;
constexpr int NoiseThreshold = 785;
// setting::ThresholdLevel shares this number, as setting::YScaleRef and setting::YScaleRange share
// the two below.
constexpr int Threshold = 388;
constexpr int YScaleRef = 346;
constexpr int YScaleRange = 347;
constexpr int ObservationTime = 389;
constexpr int Display = 448;
constexpr int DisplayType = 391;
constexpr int UmtsDisplay = 392;
constexpr int DemodAlgorithm = 393;
constexpr int Column = 394;
constexpr int ExtrPolFactor = 395;
constexpr int ExtrPol = 396;
constexpr int GraphContent = 397;
constexpr int Axis = 398;
constexpr int StandardName = 399;
constexpr int ServiceTableName = 400;
constexpr int CellNameTable = 401;
constexpr int Comment = 348;
constexpr int DeviceSerial = 402;
constexpr int DeviceCalibrationDate = 403;
constexpr int DeviceFirmware = 404;
constexpr int CableName = 405;
constexpr int CableSerial = 406;
constexpr int CableCalibrationDate = 407;
constexpr int AntennaName = 408;
constexpr int AntennaSerial = 409;
constexpr int AntennaCalibrationDate = 410;
// Not a row of the parameter table; the export writes it as its first line, with the newest
// dataset version.
constexpr int DatasetVersion = 774;

// Record and content fields.
constexpr int HistoryTime = 349;
// The numbers from here on label record lines in the export; ExchangeFormat.cpp's RecordLabels
// gives their texts.
constexpr int HistoryValue = 350;
constexpr int HistoryAverageFlag = 351;
constexpr int HistoryOverdriveFlag = 352;
constexpr int HistoryNoiseFlag = 783;
constexpr int SpatialAverages = 776;
constexpr int FrequencyResolution = 353;
constexpr int SpecValue = 354;
constexpr int TotalValue = 355;
constexpr int TotalNoiseFlag = 777;
constexpr int OthersValue = 356;
constexpr int OthersNoiseFlag = 778;
constexpr int ServiceValue = 357;
constexpr int ServiceNoiseFlag = 779;
constexpr int ServiceName = 358;
constexpr int LowerFrequency = 359;
constexpr int UpperFrequency = 360;
constexpr int TimeResolution = 370;
constexpr int ListValue = 371;
constexpr int ListOverdriveFlag = 372;
constexpr int ListAverageFlag = 373;
constexpr int ListNoiseFlag = 775;
constexpr int ValValue = 374;
constexpr int ValueNoiseFlag = 782;
constexpr int UtabTotal = 366;
constexpr int UtabTotalMax = 367;
constexpr int UtabAnalog = 368;
constexpr int AnalogNoiseFlag = 780;
constexpr int UtabAnalogMax = 369;
constexpr int AnalogMaxNoiseFlag = 781;
constexpr int ScramblingCode = 361;
constexpr int CellValue = 362;
constexpr int CellMaxValue = 363;
constexpr int CellName = 364;
constexpr int CellSelected = 365;
// Frequency column of a spectrum in the export.
constexpr int SpecFrequency = 417;

} // namespace zev::label
