/*
 * Names the exception being handled by throwing it again and catching it by type.
 */
#include "swfwrite/ExceptionText.h"

#include <exception>
#include <new>

namespace brindlecast
{

std::string CurrentExceptionText()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return "out of memory";
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unexpected failure";
    }
}

} // namespace brindlecast
