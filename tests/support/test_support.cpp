// Shared fakes for the tests live in this library.
