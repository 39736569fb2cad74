// peru/remote_proc.h: the procedure objects of remote calls.
#pragma once

#include <vector>

#include "peru/object.h"
#include "peru/p.h"
#include "peru/remote_var.h"
#include "peru/string.h"

namespace peru {

/// A named procedure with arguments in the order they were added. The same
/// class describes a call on both sides: the caller fills the arguments and
/// reads the results, the serving side reads the arguments into its
/// registered object and runs `execute`, which stores the results.
class PERU_EXPORT CRemoteProc : public CObject {
public:
    explicit CRemoteProc(const String& name);
    ~CRemoteProc() override;

    /// Runs the procedure on the serving side.
    virtual void execute() = 0;
    /// True for procedures without reply.
    virtual bool isVoid() const = 0;

    const String& getName() const { return m_name; }
    void addArgument(const P<CRemoteVar>& argument) { m_arguments.push_back(argument); }
    const std::vector<P<CRemoteVar>>& getArguments() const { return m_arguments; }

private:
    String m_name;
    std::vector<P<CRemoteVar>> m_arguments;
};

/// A procedure without reply.
class PERU_EXPORT CRemoteVoid : public CRemoteProc {
public:
    using CRemoteProc::CRemoteProc;
    ~CRemoteVoid() override;
    bool isVoid() const override { return true; }
};

/// A procedure whose reply carries results, in the order they were added.
class PERU_EXPORT CRemoteFunction : public CRemoteProc {
public:
    using CRemoteProc::CRemoteProc;
    ~CRemoteFunction() override;
    bool isVoid() const override { return false; }
    void addResult(const P<CRemoteVar>& result) { m_results.push_back(result); }
    const std::vector<P<CRemoteVar>>& getResults() const { return m_results; }

private:
    std::vector<P<CRemoteVar>> m_results;
};

}  // namespace peru
