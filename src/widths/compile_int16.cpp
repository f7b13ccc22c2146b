// Built with ZQ1C_INT16 and zq1c renamed zq1c16 (see CMakeLists.txt): here zq1c.h
// declares the 16-bit library.
#include "widths/compile_int16.h"

#include "base/limits.h"
#include "widths/result_json.h"

namespace widths {
namespace {

// The editor's files for the 16-bit build; what the compile writes stays in memory.
class Int16Environment : public zq1c::MemoryEnvironment {
public:
    explicit Int16Environment(const Int16Files& files) : files_(files) {}
    bool read_file(const std::string& name, std::string& bytes) override {
        if (files.count(name)) return MemoryEnvironment::read_file(name, bytes);
        return files_.read(name, bytes);
    }
    zq1c::ReadStatus read_file_within(const std::string& name, std::size_t limit, std::string& bytes) override {
        if (files.count(name)) return MemoryEnvironment::read_file_within(name, limit, bytes);
        return static_cast<zq1c::ReadStatus>(files_.read_within(name, limit, bytes));
    }
    std::string file_identity(const std::string& name) override { return files_.identity(name); }
    bool write_file(const std::string& name, std::string_view bytes, bool replace) override {
        if (files_.write && !files_.write(name, bytes, replace)) return false;
        return MemoryEnvironment::write_file(name, bytes, replace);
    }

private:
    const Int16Files& files_;
};

}  // namespace

nlohmann::json compile_int16(const nlohmann::json& request, const Int16Files& files) {
    static_assert(zq1c::limits::kInt16Build, "compile_int16.cpp is built with ZQ1C_INT16");
    Int16Environment environment(files);
    return zq1c::compile(request.get<zq1c::Request>(), environment);
}

}  // namespace widths
