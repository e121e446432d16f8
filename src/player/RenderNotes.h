#pragma once

#include <set>
#include <string>
#include <vector>

namespace brindlecast::player
{

// What a drawing left out and why, each reason once, in the order met.
class RenderNotes
{
public:
    void add(const std::string& note)
    {
        if (seen_.insert(note).second)
            notes_.push_back(note);
    }
    const std::vector<std::string>& notes() const { return notes_; }

private:
    std::set<std::string> seen_;
    std::vector<std::string> notes_;
};

} // namespace brindlecast::player
