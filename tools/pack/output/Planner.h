#pragma once

#include "pack/output/Product.h"

namespace pack {

/// Works out what one content file yields, without making any of it.
class Planner {
public:
    /// A template or a picture yields nothing. Throws `Error`.
    static Product plan(const Studio& studio, const std::string& platformName, const std::string& path);

private:
    Planner(const Studio& studio, const std::string& platformName) : studio_(studio), platformName_(platformName) {}

    void planYaml(const std::string& path);
    Value planPackaged(const std::string& path, const Value& file);
    Value planLesson(Value file);
    Value planQuiz(const Value& file);
    Value planServed(const Value& file);
    void planStandIns(const Value& file);

    void addBundle(const Value& document, const std::string& sceneName);
    void addLoader(const Value& sample, const std::string& scenePath);
    void addPackagedScene(const std::string& path, const Value& nodes, double order);
    void addPackaged(const FileSet& files);
    void addDeclaredFiles(const Value& files);
    void listSample(const std::string& command, const Value& sample);
    Value withUploads(Value value);

    const Studio& studio_;
    const std::string& platformName_;
    Product product_;
};

} // namespace pack
