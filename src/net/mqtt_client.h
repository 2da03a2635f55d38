#pragma once
// A thin client of the broker (MQTT 5 over libmosquitto) for the server and the workstations.
//
// The library's own thread runs the connection: it reconnects with back-off after a loss and calls
// the handlers (on that thread); onConnect comes after every successful (re)connection, so the
// owner subscribes again there. Connect waits for the broker's first answer and turns a refusal or
// silence into a NetworkError that says what went wrong, so a workstation without access fails at
// start instead of hanging.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

struct mosquitto;
struct mosquitto_message;
typedef struct mqtt5__property mosquitto_property;

namespace trovane::net {

class NetworkError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct BrokerOptions {
    std::string host = "127.0.0.1";
    int port = 1883;
    bool tls = false;
    std::string caFile;  // the certificate authority that signed the broker's certificate (TLS)
    std::string user;    // empty: connect without a user name
    std::string password;
    std::string clientId;  // empty: a unique one is made up
    std::chrono::milliseconds connectTimeout{10000};
};

// "mqtt://HOST:PORT" or "mqtts://HOST:PORT" (port 1883 / 8883 when left out) into `options`, with
// the broker user in front ("mqtt://USER:PASSWORD@HOST:PORT") and the certificate authority after
// ("mqtts://HOST:PORT/?cafile=FILE"); answers the error text, empty when the address was understood.
std::string ParseBrokerUrl(std::string_view url, BrokerOptions& options);

struct MqttMessage {
    std::string topic;
    std::string payload;
    bool retained = false;
    std::string responseTopic;
    std::string correlation;
    std::string user;  // the "user" user property: who made a command or a change
};

class MqttClient {
  public:
    struct Handlers {
        std::function<void()> onConnect;
        std::function<void()> onDisconnect;
        std::function<void(const MqttMessage&)> onMessage;
        // The broker refused a publication or a subscription (its access list): what was refused.
        std::function<void(const std::string&)> onRefused;
    };

    MqttClient(BrokerOptions options, Handlers handlers);
    ~MqttClient();
    MqttClient(const MqttClient&) = delete;
    MqttClient& operator=(const MqttClient&) = delete;

    // Sets the message the broker publishes (retained) when this client goes away unannounced.
    void SetWill(const std::string& topic, std::string_view payload);
    // Connects and waits for the broker's acceptance; NetworkError when refused or unreachable.
    void Connect();
    // Announced disconnection; the will is not published.
    void Disconnect();

    // Queue a message / a subscription; false when not connected (nothing is sent).
    bool Publish(const std::string& topic, std::string_view payload, bool retain,
                 const MqttMessage* properties = nullptr);
    bool Subscribe(const std::string& topic);
    bool Unsubscribe(const std::string& topic);

    bool Connected() const;
    // Waits until the broker has granted at least `count` subscriptions since this client was made;
    // false after the patience.
    bool WaitForSubscriptions(size_t count, std::chrono::milliseconds patience);
    const BrokerOptions& Options() const { return options_; }
    std::string Describe() const;  // "mqtt://host:port"

  private:
    static void OnConnect(mosquitto*, void* self, int reason, int flags, const mosquitto_property*);
    static void OnDisconnect(mosquitto*, void* self, int reason, const mosquitto_property*);
    static void OnMessage(mosquitto*, void* self, const mosquitto_message* message,
                          const mosquitto_property*);
    static void OnLog(mosquitto*, void* self, int level, const char* text);
    static void OnPublished(mosquitto*, void* self, int mid, int reason, const mosquitto_property*);
    static void OnSubscribed(mosquitto*, void* self, int mid, int count, const int* granted,
                             const mosquitto_property*);
    // Remembers what a message id was for, to name it when the broker refuses it.
    void Track(int mid, std::string what);
    void Refused(int mid);
    void Refuse(const std::string& what);

    BrokerOptions options_;
    Handlers handlers_;
    mosquitto* handle_ = nullptr;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool connected_ = false;
    std::optional<int> refusal_;  // the broker's reason code of the first refused connection
    std::string lastError_;       // the library's last error line (TLS failures name themselves there)
    bool started_ = false;
    size_t subscriptionsGranted_ = 0;
    std::map<int, std::string> pending_;  // unacknowledged publications and subscriptions by id
    std::set<int> refusedFirst_;          // refusals that came before their id was tracked
};

}  // namespace trovane::net
