// The texts of an Edit Inputs grid with, for each cell, the text it last
// received from the stored data. A cell is edited when the two differ: the
// user typed or chose its text, or a rule of the grid computed it. Only
// edited cells are stored back, so a value nobody touched never changes by
// being shown and read again. Each cell also keeps the stored value its edit
// was made on (record_value_view.h).
#pragma once

#include "screens/inputs/record_value_view.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace zorv::inputs {

struct CellRef {
    int row;
    int col;
    bool operator==(const CellRef&) const = default;
};

// What a cell about to be edited offers: refused or not, the message of a
// mix feed's quantity, the drop-down list ("a|b|c"; empty for typing).
struct BeforeEditAnswer {
    bool refuse = false;
    bool mixFeedRefused = false;
    std::string list;
};

class EditedCells {
public:
    void reset(int rows, int cols);
    int rows() const { return rows_; }
    int cols() const { return cols_; }

    const std::string& text(int row, int col) const { return current_.at(index(row, col)); }
    // A text from the stored data: the cell shows it and is not edited.
    void receive(int row, int col, const std::string& text);
    // The same, with the value of the record the text shows: the value an
    // edit of the cell is made on.
    void receive(int row, int col, const std::string& text, RecordValue stored);
    // A text typed, chosen or computed: the cell is edited unless the text
    // is the one it received.
    void set(int row, int col, const std::string& text);
    // An edit kept over a fill: its text, and the stored value it was made
    // on, which the record still holds.
    void keep(int row, int col, const std::string& text, RecordValue madeOn);
    // The stored value an edit of the cell is made on: the value the cell
    // was filled from, or for an edit kept over fills, the one it was made
    // on.
    const RecordValue& stored(int row, int col) const { return stored_.at(index(row, col)); }
    bool edited(int row, int col) const;
    // Whether any cell is edited.
    bool anyEdited() const;

private:
    std::size_t index(int row, int col) const;

    int rows_ = 0;
    int cols_ = 0;
    std::vector<std::string> current_;
    std::vector<std::string> received_;
    std::vector<RecordValue> stored_;
};

// Where each object of a grid's rows (or columns) now stands: the object
// at objects[i] is at first + i. Objects gone since are left out.
template <class T>
std::unordered_map<const T*, int> PlacesOf(const std::vector<std::weak_ptr<T>>& objects, int first)
{
    std::unordered_map<const T*, int> places;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (const auto object = objects[i].lock())
            places[object.get()] = first + static_cast<int>(i);
    }
    return places;
}

// The place of the object behind a weak pointer, or -1.
template <class T>
int PlaceOf(const std::unordered_map<const T*, int>& places, const std::weak_ptr<T>& object)
{
    const auto locked = object.lock();
    const auto found = locked ? places.find(locked.get()) : places.end();
    return found == places.end() ? -1 : found->second;
}

} // namespace zorv::inputs
