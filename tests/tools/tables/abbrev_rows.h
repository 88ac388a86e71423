// A line of the USDA abbreviated table as it is distributed (CR LF line end), for the
// tests of the tool and its table reader.
#pragma once

inline constexpr char kCarrotsRow[] =
    "~11124~^~CARROTS,RAW~^88.29^41^0.93^0.24^0.97^9.58^2.8^4.74^33^0.30^12^35^320^69^0."
    "24^"
    "0.045^0.143^0.1^5.9^0.066^0.058^0.983^0.273^0.138^19^0^19^19^8.8^0.00^16706^835^0^"
    "3477^"
    "8285^0^1^256^0.66^0.0^0^13.2^0.037^0.014^0.117^0^128^~1 cup, chopped~^110^~1 cup, "
    "grated~^11\r\n";
