// The names of the files that the programs save of a record, and the
// heading that its tables carry: a picture, a table and samples each get a
// name that tells what they show apart, so that two never share one.
#pragma once

#include <string>

#include "analysis/fourier_series.h"
#include "analysis/reference.h"
#include "show/shown.h"

// "fourier-<function>-<nn>.png", nn the terms in two digits or more, and the
// function its slug, or for the user's own the slug and a digest of what it
// is, so that two functions' pictures never share a name:
// "fourier-own-3fa2c1-05.png", "fourier-drawing-0b41d9-05.png". In a shape's
// views the shape and its circles: "fourier-shape-star-30.png",
// "fourier-shape-drawing-0b41d9-30.png".
std::string snapshotName(const Shown& shown);

// The file W writes the samples to: "fourier-drawing-<digest>.csv", or for
// samples from a file "fourier-samples-<digest>.csv"; in a shape's views a
// drawn shape's points, "fourier-shape-drawing-<digest>.csv".
std::string samplesFileName(const Shown& shown);

// What the series is of where it is not the demo's interval as a full series,
// for the coefficients' table: "f(t) = t on [0,pi], sine series"; else "".
std::string seriesHeading(const Shown& shown);

// A table's heading lines, for coefficientsCsv: what the series is of, and
// where h is too coarse for the record's terms (coarseNote), either left out
// where it is ""; "" for neither.
std::string tableHeading(const Shown& shown, const FourierSeries& coefficients,
                         const ReferenceCoefficients& reference);

// The same name for the coefficients' table, "fourier-<target>-<nn>.csv".
std::string tableName(const Shown& shown);
