#include "sheet_undo.h"

#include <algorithm>
#include <cstring>

namespace kova::data {

namespace {

int16_t run_length(const SheetChange& c) { return static_cast<int16_t>(c.values.size()); }

// FNV-1a over the name and the values of the change's samples as they are.
uint64_t digest(const DataSet& d, const SheetChange& c)
{
    uint64_t h = 1469598103934665603ull;
    const auto add = [&h](const void* p, size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    const std::string& name = d.names[static_cast<size_t>(c.variable - 1)];
    add(name.data(), name.size());
    add(d.column(c.variable) + c.first_sample, sizeof(float) * static_cast<size_t>(run_length(c)));
    return h;
}

bool stands(const DataSet& d, const SheetChange& c)
{
    return d.samples == c.samples && d.variables == c.variables && digest(d, c) == c.after;
}

bool same_as_before(const DataSet& d, const SheetChange& c)
{
    const float* x = d.column(c.variable) + c.first_sample;
    return d.names[static_cast<size_t>(c.variable - 1)] == c.name &&
           std::memcmp(x, c.values.data(), sizeof(float) * c.values.size()) == 0;
}

}  // namespace

void remember_change(Sheet& s, int16_t variable, int16_t first_sample, int16_t count)
{
    const DataSet& d = *s.data;
    if (variable < 1 || variable > d.variables || first_sample < 1 || first_sample > d.samples) return;
    if (count <= 0 || first_sample + count - 1 > d.samples) count = static_cast<int16_t>(d.samples - first_sample + 1);
    SheetChange c;
    c.variable = variable;
    c.first_sample = first_sample;
    c.name = d.names[static_cast<size_t>(variable - 1)];
    const float* x = d.column(variable) + first_sample;
    c.values.assign(x, x + count);
    c.samples = -1;  // not settled yet
    if (s.changes.size() >= kMaxSheetChanges) s.changes.erase(s.changes.begin());
    s.changes.push_back(std::move(c));
}

void settle_change(Sheet& s)
{
    if (s.changes.empty() || s.changes.back().samples != -1) return;
    SheetChange& c = s.changes.back();
    const DataSet& d = *s.data;
    if (c.variable > d.variables || c.first_sample + run_length(c) - 1 > d.samples || same_as_before(d, c)) {
        s.changes.pop_back();
        return;
    }
    c.samples = d.samples;
    c.variables = d.variables;
    c.after = digest(d, c);
}

bool undo_last_change(Sheet& s, SheetChange& undone)
{
    DataSet& d = *s.data;
    if (s.changes.empty()) return false;
    SheetChange c = std::move(s.changes.back());
    s.changes.pop_back();
    if (c.samples == -1 || !stands(d, c)) {
        // The variable changed in another way since: nothing older stands
        // either.
        s.changes.clear();
        return false;
    }
    d.names[static_cast<size_t>(c.variable - 1)] = c.name;
    std::copy(c.values.begin(), c.values.end(), d.column(c.variable) + c.first_sample);
    undone = std::move(c);
    return true;
}

void forget_changes(Sheet& s) { s.changes.clear(); }

}  // namespace kova::data
