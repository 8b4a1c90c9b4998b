#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stage/ClipDefinition.h"
#include "stage/Json.h"

namespace rudi {

class ClipLibrary;

/// Turns descriptions into definitions. A fault is thrown as a `std::exception` that tells the reason.
class ClipCompiler {
public:
    ClipCompiler(ClipLibrary& library, std::string file) : library_(library), file_(std::move(file)) {}

    std::shared_ptr<const ClipDefinition> compileEntry(const std::string& name);
    std::shared_ptr<const ClipDefinition> compile(const Json& description);

private:
    /// A stretch of a timeline, in which frames count from its own start.
    struct Stretch {
        int offset = 0;
        int last = Placement::kForEver;
    };

    Json merged(Json node, int depth = 0);
    std::shared_ptr<const ClipDefinition> definitionOf(const Json& node, Paint paint);
    std::shared_ptr<const ClipDefinition> build(const Json& node, Paint paint);
    void readContent(const Json& node, const Paint& paint, ClipDefinition& definition);
    void readTimeline(const Json& node, const Paint& paint, ClipDefinition& definition);
    void placeChildren(const Json& children, const Paint& paint, Stretch stretch, ClipDefinition& definition);
    Placement placementOf(const Json& node, const Paint& paint);
    FrameScript scriptOf(const Json& script, const Paint& paint, const ClipDefinition& definition);
    void collectScenery(const ClipDefinition& definition, const Matrix& matrix, double alpha,
                        std::vector<Scenery::Piece>& pieces);

    ClipLibrary& library_;
    std::string file_;
    int nesting_ = 0;
};

}  // namespace rudi
