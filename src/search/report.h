#pragma once

#include "data/registry_model.h"

#include <QString>

// The answer to a search query: a database listing of polling units, the deep analytical report that compares the
// database with the official counts, or the plain summary of official counts, chosen by the query's keywords and
// by how it was run (`deep_analysis`: the analytical button rather than the Return key). `query` is already
// trimmed and not empty. Every line ends with a line feed.
QString compose_report(const QString& query, bool deep_analysis, const RegistryModel& raw_data);
